// The consistency check: no digit twice in a row, a column or a box. Empty cells do not count.
#include "engine/board.h"
#include "engine/kernel/masks.h"

namespace sudoku {

namespace {

// The check by plain integer equality of every pair of cells in a unit, for a grid that holds a
// value outside 0 to 9, which no digit mask can stand for.
bool is_consistent_by_pairs(const Grid& grid) {
  for (int i = 0; i < kCellCount; ++i) {
    for (int j = i + 1; j < kCellCount; ++j) {
      const int ri = i / kUnitSize, ci = i % kUnitSize, rj = j / kUnitSize, cj = j % kUnitSize;
      const bool same_unit = ri == rj || ci == cj || (ri / 3 == rj / 3 && ci / 3 == cj / 3);
      if (same_unit && grid[ri][ci] != 0 && grid[ri][ci] == grid[rj][cj]) return false;
    }
  }
  return true;
}

}  // namespace

// Each cell's digit is compared with the digits seen before it in its three units, which covers
// every pair of cells in a unit once.
bool is_consistent(const Grid& grid) {
  std::array<Mask, kUnitSize> rows{}, columns{}, boxes{};
  Mask repeated = 0;
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const std::int32_t v = grid[r][c];
      if (static_cast<std::uint32_t>(v) > kUnitSize) return is_consistent_by_pairs(grid);
      const Mask bit = kDigitBits[v];
      const int b = (r / 3) * 3 + c / 3;
      repeated |= (rows[r] | columns[c] | boxes[b]) & bit;
      rows[r] |= bit;
      columns[c] |= bit;
      boxes[b] |= bit;
    }
  }
  return repeated == 0;
}

}  // namespace sudoku
