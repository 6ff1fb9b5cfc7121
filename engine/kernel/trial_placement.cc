// The one guess: the smaller or larger candidate of the first cell with exactly two candidates,
// on masks and on the integer cube.
#include <bit>

#include "engine/board.h"
#include "engine/kernel/mask_lines.h"
#include "engine/kernel/masks.h"
#include "engine/mask_board.h"

namespace sudoku {

inline namespace SUDOKU_ISA {

int first_two_candidate_cell(const std::uint16_t* line) {
  Lanes m;
  load(m, line);
  const Lanes rest = m & (m - 1);  // all but the smallest candidate
  // Exactly two: something is left, and what is left is a single digit.
  const Lanes two = ~zero_lanes(rest) & zero_lanes(rest & (rest - 1));
  const unsigned cells = nonzero_lanes(two);
  return cells == 0 ? -1 : std::countr_zero(cells);
}

namespace {

// The slot of the smaller or larger of a cell's two candidates.
int picked_slot(Mask m, TrialPick pick) {
  return pick == TrialPick::Smaller ? std::countr_zero(m) : static_cast<int>(std::bit_width(m)) - 1;
}

bool places_something(TrialPick pick) {
  return pick == TrialPick::Smaller || pick == TrialPick::Larger;
}

}  // namespace

// The choice reads the cube alone: a cell filled late in the last sweep still shows its old
// candidates and may be chosen and overwritten.
TrialCell find_mask_trial_cell(const MaskBoard& board) {
  for (int r = 0; r < kUnitSize; ++r) {
    const int c = first_two_candidate_cell(board.cube.lines[r]);
    if (c < 0) continue;
    return {true, static_cast<std::int8_t>(r), static_cast<std::int8_t>(c), board.cube.lines[r][c]};
  }
  return {false, 0, 0, 0};
}

bool place_mask_trial_value(MaskBoard& board, TrialPick pick) {
  if (!places_something(pick)) return false;
  const TrialCell cell = find_mask_trial_cell(board);
  if (!cell.found) return false;
  board.grid[cell.row][cell.column] = picked_slot(cell.candidates, pick) + 1;
  return true;
}

// The same search, row by row on the integer cube, so that it stops reading at the chosen row;
// the value written is copied out of its slot.
void place_cube_trial_value(const CandidateCube& cube, Grid& grid, TrialPick pick) {
  if (!places_something(pick)) return;
  for (int r = 0; r < kUnitSize; ++r) {
    alignas(32) std::uint16_t line[kLanes];
    read_mask_line(cube[r], line);
    const int c = first_two_candidate_cell(line);
    if (c < 0) continue;
    grid[r][c] = cube[r][c][picked_slot(line[c], pick)];
    return;
  }
}

}  // namespace SUDOKU_ISA

}  // namespace sudoku
