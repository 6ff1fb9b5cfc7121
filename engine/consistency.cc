// The consistency check: no digit twice in a row, a column or a box. Empty cells do not count.
#include "engine/board.h"
#include "engine/units.h"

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
  for (int u = 0; u < kUnitSize; ++u) {
    if (unit_has_repeat(grid, [u](int k) { return Cell{u, k}; })) return false;
    if (unit_has_repeat(grid, [u](int k) { return Cell{k, u}; })) return false;
    if (unit_has_repeat(grid, [u](int k) { return box_cell(u, k); })) return false;
  }
  return true;
}
