// The search for the one guess's cell: the first cell with exactly two candidates, on masks.
#include <bit>

#include "engine/kernel/mask_lines.h"
#include "engine/kernel/masks.h"
#include "engine/mask_board.h"

namespace sudoku {

inline namespace SUDOKU_ISA {

namespace {

// The column of the first cell of a line with exactly two candidates, or -1.
int first_two_candidate_cell(const std::uint16_t* line) {
  Lanes m;
  load(m, line);
  const Lanes rest = m & (m - 1);  // all but the smallest candidate
  // Exactly two: something is left, and what is left is a single digit.
  const Lanes two = ~zero_lanes(rest) & zero_lanes(rest & (rest - 1));
  const unsigned cells = nonzero_lanes(two);
  return cells == 0 ? -1 : std::countr_zero(cells);
}

}  // namespace

// The choice reads the cube alone: a cell filled late in the last sweep still shows its old
// candidates and may be chosen and overwritten.
void find_mask_trial_cell(const MaskBoard& board, TrialCell& cell) {
  for (int r = 0; r < kUnitSize; ++r) {
    const int c = first_two_candidate_cell(board.cube.lines[r]);
    if (c < 0) continue;
    cell = {true, static_cast<std::int8_t>(r), static_cast<std::int8_t>(c), board.cube.lines[r][c]};
    return;
  }
  cell = {false, 0, 0, 0};
}

}  // namespace SUDOKU_ISA

}  // namespace sudoku
