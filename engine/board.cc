// Filling a cube with all candidates, and copying a whole board, on the integer cube and on
// masks; whether a grid is complete.
#include "engine/board.h"

#include "engine/mask_board.h"

namespace sudoku {

void init_cube(CandidateCube& cube) {
  for (auto& row : cube) {
    for (auto& slots : row) {
      for (int d = 0; d < kUnitSize; ++d) {
        slots[d] = d + 1;
      }
    }
  }
}

void copy_board(const CandidateCube& from_cube, const Grid& from_grid, CandidateCube& to_cube,
                Grid& to_grid) {
  to_grid = from_grid;
  to_cube = from_cube;
}

void init_board(const Grid& puzzle, MaskBoard& board) {
  constexpr std::uint16_t kAllDigits = 0x1FF;
  for (auto& line : board.cube.lines) {
    for (int k = 0; k < kLanes; ++k) line[k] = k < kUnitSize ? kAllDigits : 0;
  }
  board.grid = puzzle;
}

void copy_board(const MaskBoard& from, MaskBoard& to) { to = from; }

bool is_complete(const Grid& grid) {
  for (const auto& row : grid) {
    for (const std::int32_t value : row) {
      if (value == 0) return false;
    }
  }
  return true;
}

}  // namespace sudoku
