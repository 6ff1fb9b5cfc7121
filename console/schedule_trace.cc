// The trace's own questions of a grid: the first repeated digit, and the passes by their kind.
#include "console/schedule_trace.h"

namespace sudoku {

namespace {

std::int8_t narrow(int value) { return static_cast<std::int8_t>(value); }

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

}  // namespace sudoku
