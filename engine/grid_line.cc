// A grid read from and written as its one-line form, sixteen cells at a time (kernel/simd.h),
// straight between the text and the grid's cells, which lie row after row in memory.
#include "engine/grid_line.h"

#include <cstdint>

#include "engine/kernel/simd.h"

namespace sudoku {

static_assert(sizeof(Grid) == kCellCount * sizeof(std::int32_t), "a grid is its cells, row by row");

namespace {

// The cells that whole blocks of kTextLanes take; the rest go one by one.
constexpr int kBlockCells = kCellCount / kTextLanes * kTextLanes;

}  // namespace

bool read_grid_line(const char* cells, Grid& grid) {
  char* values = reinterpret_cast<char*>(grid.data());
  bool good = true;
  for (int i = 0; i < kBlockCells; i += kTextLanes) {
    good = read_text_lanes(cells + i, values + i * sizeof(std::int32_t)) && good;
  }
  for (int i = kBlockCells; i < kCellCount; ++i) {
    const auto byte = static_cast<std::uint8_t>(cells[i]);
    const auto digit = static_cast<std::uint8_t>(byte - '0');  // wraps past 9 for a byte below '0'
    const bool is_digit = digit <= 9;
    good = good && (is_digit || byte == '.');
    grid[i / kUnitSize][i % kUnitSize] = is_digit ? digit : 0;
  }
  return good;
}

bool write_grid_line(const GridDigits& digits, char* text) {
  // A plain loop, which the compiler vectorizes.
  std::uint8_t empty = 0;
  for (int i = 0; i < kCellCount; ++i) {
    text[i] = static_cast<char>('0' + digits[i]);
    empty |= static_cast<std::uint8_t>(digits[i] == 0);
  }
  return empty == 0;
}

bool write_grid_line(const Grid& grid, char* text) {
  const char* values = reinterpret_cast<const char*>(grid.data());
  bool complete = true;
  for (int i = 0; i < kBlockCells; i += kTextLanes) {
    complete = write_text_lanes(values + i * sizeof(std::int32_t), text + i) && complete;
  }
  for (int i = kBlockCells; i < kCellCount; ++i) {
    const std::int32_t value = grid[i / kUnitSize][i % kUnitSize];
    text[i] = static_cast<char>('0' + value);
    complete = complete && value != 0;
  }
  return complete;
}

}  // namespace sudoku
