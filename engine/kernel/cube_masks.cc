// Between the integer cube and masks: the conversions that the integer board's operations
// (board.cc) run around the pass on masks.
#include "engine/board.h"
#include "engine/kernel/mask_lines.h"
#include "engine/kernel/masks.h"
#include "engine/mask_board.h"

namespace sudoku {

inline namespace SUDOKU_ISA {

namespace {

// A row's candidate masks, one per lane, from its nine cells' slots.
void read_mask_line(const std::array<std::array<std::int32_t, kUnitSize>, kUnitSize>& row,
                    std::uint16_t* line) {
  std::uint64_t cells_0_3 = 0, cells_4_7 = 0;  // the masks of cells 0 to 7, four to a word
  for (int c = 0; c < 4; ++c) {
    cells_0_3 |= std::uint64_t{candidate_mask(row[c])} << (16 * c);
    cells_4_7 |= std::uint64_t{candidate_mask(row[c + 4])} << (16 * c);
  }
  store(line, half_lanes(cells_0_3, cells_4_7), candidate_mask(row[8]));
}

}  // namespace

void read_cube_board(const CandidateCube& cube, const Grid& grid, MaskBoard& board) {
  for (int r = 0; r < kUnitSize; ++r) read_mask_line(cube[r], board.cube.lines[r]);
  board.grid = grid;
}

void write_cube_board(const MaskBoard& board, CandidateCube& cube, Grid& grid) {
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) write_slots(cube[r][c].data(), board.cube.lines[r][c]);
  }
  grid = board.grid;
}

int puzzle_lane_count() { return kPuzzleLanes; }

}  // namespace SUDOKU_ISA

}  // namespace sudoku
