// A grid read from its one-line form with the same arithmetic for every byte, without a table or a
// branch, into a flat buffer of its own, so that the compiler reads many cells at a time.
#include "engine/grid_line.h"

#include <cstdint>
#include <cstring>

namespace sudoku {

static_assert(sizeof(Grid) == kCellCount * sizeof(std::int32_t), "a grid is its cells, row by row");

bool read_grid_line(const char* cells, Grid& grid) {
  std::int32_t values[kCellCount];
  std::uint8_t bad = 0;
  for (int i = 0; i < kCellCount; ++i) {
    const auto byte = static_cast<std::uint8_t>(cells[i]);
    const auto digit = static_cast<std::uint8_t>(byte - '0');  // wraps past 9 for a byte below '0'
    const bool is_digit = digit <= 9;
    bad |= static_cast<std::uint8_t>(!is_digit & (byte != '.'));
    values[i] = is_digit ? digit : 0;
  }
  // Row by row, which the compiler copies in registers, where one copy of the whole grid would be
  // a string instruction that costs more than the reading.
  for (std::size_t r = 0; r < kUnitSize; ++r)
    std::memcpy(grid[r].data(), &values[r * kUnitSize], sizeof grid[r]);
  return bad == 0;
}

}  // namespace sudoku
