// Filling a cube with all candidates, and copying a whole board, on the integer cube and on
// masks; whether a grid is complete.
#include "engine/board.h"

#include <cstring>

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

namespace {

// Row by row, which the compiler copies in registers: one copy of the whole grid would be a string
// instruction, whose start costs more than the copy on most processors, once or twice a puzzle.
void copy_grid(const Grid& from, Grid& to) {
  for (int r = 0; r < kUnitSize; ++r) std::memcpy(to[r].data(), from[r].data(), sizeof to[r]);
}

}  // namespace

void init_board(const Grid& puzzle, MaskBoard& board) {
  constexpr std::uint16_t kAllDigits = 0x1FF;
  for (auto& line : board.cube.lines) {
    for (int k = 0; k < kLanes; ++k) line[k] = k < kUnitSize ? kAllDigits : 0;
  }
  copy_grid(puzzle, board.grid);
}

void copy_board(const MaskBoard& from, MaskBoard& to) {
  for (int r = 0; r < kUnitSize; ++r) {
    std::memcpy(to.cube.lines[r], from.cube.lines[r], sizeof to.cube.lines[r]);
  }
  copy_grid(from.grid, to.grid);
}

bool is_complete(const Grid& grid) {
  for (const auto& row : grid) {
    for (const std::int32_t value : row) {
      if (value == 0) return false;
    }
  }
  return true;
}

}  // namespace sudoku
