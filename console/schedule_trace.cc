// The schedule written down: each pass run sweep by sweep, and what each sweep did read from the
// board before and after it.
#include "console/schedule_trace.h"

namespace {

constexpr std::uint16_t digit_bit(int digit) {
  return static_cast<std::uint16_t>(1U << (digit - 1));
}

std::int8_t narrow(int value) { return static_cast<std::int8_t>(value); }

// Whether slot `d` of cell (r, c) is open in that cell alone among the cells `cell_of` lists.
template <typename CellOf>
bool only_place(const CandidateCube& cube, int d, int row, int column, CellOf cell_of) {
  int count = 0;
  bool here = false;
  for (int k = 0; k < kUnitSize; ++k) {
    const auto [r, c] = cell_of(k);
    if (cube[r][c][d] == 0) continue;
    ++count;
    here = r == row && c == column;
  }
  return count == 1 && here;
}

// The lowest of steps 3 to 6 that wrote `digit` into cell (r, c), on the cube they all read.
PlacementStep lowest_step(const CandidateCube& cube, int row, int column, int digit) {
  const int d = digit - 1;
  if (candidate_mask(cube[row][column]) == digit_bit(digit)) return PlacementStep::kSingleCandidate;
  struct RowColumn {
    int row;
    int column;
  };
  if (only_place(cube, d, row, column, [row](int k) { return RowColumn{row, k}; })) {
    return PlacementStep::kOnlyInRow;
  }
  if (only_place(cube, d, row, column, [column](int k) { return RowColumn{k, column}; })) {
    return PlacementStep::kOnlyInColumn;
  }
  // Every digit a sweep writes comes from one of the four steps, so this one is left.
  return PlacementStep::kOnlyInBox;
}

// What one sweep did, from the board before it and after it.
void record_sweep(const CandidateCube& cube_before, const Grid& grid_before,
                  const CandidateCube& cube, const Grid& grid, SweepTrace& sweep) {
  sweep.placed_count = 0;
  sweep.removed = 0;
  sweep.no_candidate_count = 0;
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      for (int d = 0; d < kUnitSize; ++d) {
        if (cube_before[r][c][d] != 0 && cube[r][c][d] == 0) ++sweep.removed;
      }
      const std::uint16_t mask = candidate_mask(cube[r][c]);
      sweep.candidates[r][c] = mask;
      if (mask == 0) sweep.no_candidate[sweep.no_candidate_count++] = {narrow(r), narrow(c)};
      const int digit = grid[r][c];
      if (digit != grid_before[r][c]) {
        sweep.placed[sweep.placed_count++] = {narrow(r), narrow(c), narrow(digit),
                                              lowest_step(cube, r, c, digit)};
      }
    }
  }
  sweep.grid = grid;
}

// The first pair of cells of one unit holding the same digit, scanning each cell against the
// cells before it.
template <typename CellOf>
bool find_repeat_in_unit(const Grid& grid, RepeatUnit unit, int index, CellOf cell_of,
                         RepeatedDigit& repeat) {
  for (int k = 0; k < kUnitSize; ++k) {
    const CellPosition cell = cell_of(k);
    const int digit = grid[cell.row][cell.column];
    if (digit == 0) continue;
    for (int j = 0; j < k; ++j) {
      const CellPosition earlier = cell_of(j);
      if (grid[earlier.row][earlier.column] != digit) continue;
      repeat = {unit, narrow(index), narrow(digit), earlier, cell};
      return true;
    }
  }
  return false;
}

}  // namespace

std::uint16_t candidate_mask(const std::array<std::int32_t, kUnitSize>& slots) {
  std::uint16_t mask = 0;
  for (int d = 0; d < kUnitSize; ++d) {
    if (slots[d] != 0) mask = static_cast<std::uint16_t>(mask | digit_bit(slots[d]));
  }
  return mask;
}

void run_traced_pass(CandidateCube& cube, Grid& grid, PassTrace& trace) {
  trace.ran = true;
  trace.settled_after = 0;
  for (int sweep = 0; sweep < kSweepsPerPass; ++sweep) {
    const CandidateCube cube_before = cube;
    const Grid grid_before = grid;
    propagate(cube, grid);
    // A sweep that changes nothing leaves a board that every later sweep leaves alone too.
    if (cube == cube_before && grid == grid_before) break;
    record_sweep(cube_before, grid_before, cube, grid, trace.sweeps[sweep]);
    trace.settled_after = sweep + 1;
  }
}

TrialTrace find_trial(const CandidateCube& cube, const Grid& grid) {
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      int count = 0;
      int smaller = 0;
      int larger = 0;
      for (int d = 0; d < kUnitSize; ++d) {
        if (cube[r][c][d] == 0) continue;
        ++count;
        if (smaller == 0) smaller = cube[r][c][d];
        larger = cube[r][c][d];
      }
      if (count == 2) {
        return {true, narrow(r), narrow(c), narrow(smaller), narrow(larger), narrow(grid[r][c])};
      }
    }
  }
  return {false, 0, 0, 0, 0, 0};
}

TrialOutcome check_repeats(const Grid& grid) {
  TrialOutcome outcome{true, {}};
  for (int u = 0; u < kUnitSize && outcome.consistent; ++u) {
    outcome.consistent = !find_repeat_in_unit(
        grid, RepeatUnit::kRow, u,
        [u](int k) {
          return CellPosition{narrow(u), narrow(k)};
        },
        outcome.repeat);
  }
  for (int u = 0; u < kUnitSize && outcome.consistent; ++u) {
    outcome.consistent = !find_repeat_in_unit(
        grid, RepeatUnit::kColumn, u,
        [u](int k) {
          return CellPosition{narrow(k), narrow(u)};
        },
        outcome.repeat);
  }
  // The boxes as the check scans them: every cell in row-major order of the grid, against the
  // cells before it in its own box, so that a later box's repeat in an earlier row comes first.
  for (int r = 0; r < kUnitSize && outcome.consistent; ++r) {
    for (int c = 0; c < kUnitSize && outcome.consistent; ++c) {
      const int box = (r / 3) * 3 + c / 3;
      const int before = (r % 3) * 3 + c % 3;
      const auto cell_of = [box](int k) {
        return CellPosition{narrow((box / 3) * 3 + k / 3), narrow((box % 3) * 3 + k % 3)};
      };
      for (int k = 0; k < before && outcome.consistent; ++k) {
        const CellPosition earlier = cell_of(k);
        if (grid[r][c] == 0 || grid[earlier.row][earlier.column] != grid[r][c]) continue;
        outcome.consistent = false;
        outcome.repeat = {RepeatUnit::kBox, narrow(box), narrow(grid[r][c]), earlier,
                          CellPosition{narrow(r), narrow(c)}};
      }
    }
  }
  return outcome;
}

const PassTrace& pass_of(const ScheduleTrace& trace, PassKind kind) {
  switch (kind) {
    case PassKind::kLarger:
      return trace.larger;
    case PassKind::kSmaller:
      return trace.smaller;
    case PassKind::kDeterministic:
      break;
  }
  return trace.deterministic;
}
