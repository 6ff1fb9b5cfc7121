// The engine's operations transcribed plainly, loop for loop, from their definitions: the
// reference that the fast engine is checked and measured against.
#include "reference/reference_engine.h"

#include "reference/units.h"

namespace sudoku::reference {
namespace {

// How many slots of a cell are non-zero, and the index of the last of them (-1 if none).
struct SlotScan {
  int count;
  int last;
};

inline SlotScan scan_slots(const std::array<std::int32_t, kUnitSize>& slots) {
  SlotScan scan{0, -1};
  for (int d = 0; d < kUnitSize; ++d) {
    if (slots[d] != 0) {
      ++scan.count;
      scan.last = d;
    }
  }
  return scan;
}

// Step 1: a placed cell keeps its own digit as its only candidate.
void pin_placed_cells(CandidateCube& cube, const Grid& grid) {
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const std::int32_t v = grid[r][c];
      if (v == 0) continue;
      cube[r][c].fill(0);
      cube[r][c][v - 1] = v;
    }
  }
}

// Step 2: a placed digit leaves the candidates of its row, column and box. Each cell restores
// only its own slot, so of two equal digits in one unit the later cell wins and the earlier one
// ends with no candidate.
void eliminate_placed_digits(CandidateCube& cube, const Grid& grid) {
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const std::int32_t v = grid[r][c];
      if (v == 0) continue;
      const int d = v - 1;
      for (int k = 0; k < kUnitSize; ++k) {
        cube[r][k][d] = 0;
        cube[k][c][d] = 0;
      }
      for (int p = 0; p < 3; ++p) {
        for (int q = 0; q < 3; ++q) {
          cube[(r / 3) * 3 + p][(c / 3) * 3 + q][d] = 0;
        }
      }
      cube[r][c][d] = v;
    }
  }
}

// Step 3: a cell with one candidate takes it (a placed cell is rewritten with its own digit).
void place_single_candidates(const CandidateCube& cube, Grid& grid) {
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const SlotScan scan = scan_slots(cube[r][c]);
      if (scan.count == 1) grid[r][c] = cube[r][c][scan.last];
    }
  }
}

// Steps 4 to 6 share this: if slot d is open in exactly one cell of the unit, that cell takes it.
// `cell_of(k)` gives the unit's k-th cell.
template <typename CellOf>
void place_if_only_place(const CandidateCube& cube, Grid& grid, int d, CellOf cell_of) {
  int count = 0;
  Cell last{0, 0};
  for (int k = 0; k < kUnitSize; ++k) {
    const Cell cell = cell_of(k);
    if (cube[cell.row][cell.column][d] != 0) {
      ++count;
      last = cell;
    }
  }
  if (count == 1) grid[last.row][last.column] = cube[last.row][last.column][d];
}

// Step 4: a digit with one possible cell in a row goes there.
void place_unique_in_rows(const CandidateCube& cube, Grid& grid) {
  for (int r = 0; r < kUnitSize; ++r) {
    for (int d = 0; d < kUnitSize; ++d) {
      place_if_only_place(cube, grid, d, [r](int k) { return Cell{r, k}; });
    }
  }
}

// Step 5: the same for a column.
void place_unique_in_columns(const CandidateCube& cube, Grid& grid) {
  for (int c = 0; c < kUnitSize; ++c) {
    for (int d = 0; d < kUnitSize; ++d) {
      place_if_only_place(cube, grid, d, [c](int k) { return Cell{k, c}; });
    }
  }
}

// Step 6: the same for a box.
void place_unique_in_boxes(const CandidateCube& cube, Grid& grid) {
  for (int b = 0; b < kUnitSize; ++b) {
    for (int d = 0; d < kUnitSize; ++d) {
      place_if_only_place(cube, grid, d, [b](int k) { return box_cell(b, k); });
    }
  }
}

}  // namespace

void propagate(CandidateCube& cube, Grid& grid) {
  pin_placed_cells(cube, grid);
  eliminate_placed_digits(cube, grid);
  place_single_candidates(cube, grid);
  place_unique_in_rows(cube, grid);
  place_unique_in_columns(cube, grid);
  place_unique_in_boxes(cube, grid);
}

namespace {

// Compares each cell of the unit with the cells before it, so every pair is seen once.
template <typename CellOf>
bool unit_has_repeat(const Grid& grid, CellOf cell_of) {
  for (int k = 0; k < kUnitSize; ++k) {
    const Cell cell = cell_of(k);
    const std::int32_t v = grid[cell.row][cell.column];
    if (v == 0) continue;
    for (int j = 0; j < k; ++j) {
      const Cell earlier = cell_of(j);
      if (grid[earlier.row][earlier.column] == v) return true;
    }
  }
  return false;
}

}  // namespace

bool is_consistent(const Grid& grid) {
  bool consistent = true;
  for (int u = 0; u < kUnitSize; ++u) {
    if (unit_has_repeat(grid, [u](int k) { return Cell{u, k}; })) consistent = false;
    if (unit_has_repeat(grid, [u](int k) { return Cell{k, u}; })) consistent = false;
    if (unit_has_repeat(grid, [u](int k) { return box_cell(u, k); })) consistent = false;
  }
  return consistent;
}

void place_trial_value(const CandidateCube& cube, Grid& grid, TrialPick pick) {
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const SlotScan scan = scan_slots(cube[r][c]);
      if (pick == TrialPick::Smaller && scan.count == 2) {
        for (int d = 0; d < kUnitSize; ++d) {
          if (cube[r][c][d] != 0) {
            grid[r][c] = cube[r][c][d];
            return;
          }
        }
      }
      if (pick == TrialPick::Larger && scan.count == 2) {
        grid[r][c] = cube[r][c][scan.last];
        return;
      }
    }
  }
}

bool has_repeated_digit(const Grid& grid) {
  for (int i = 0; i < kCellCount; ++i) {
    for (int j = i + 1; j < kCellCount; ++j) {
      const int r1 = i / kUnitSize, c1 = i % kUnitSize, r2 = j / kUnitSize, c2 = j % kUnitSize;
      const bool peers = r1 == r2 || c1 == c2 || (r1 / 3 == r2 / 3 && c1 / 3 == c2 / 3);
      if (peers && grid[r1][c1] != 0 && grid[r1][c1] == grid[r2][c2]) return true;
    }
  }
  return false;
}

}  // namespace sudoku::reference
