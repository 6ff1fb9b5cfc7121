// The board's units, rows, columns and boxes, their cells, and the digits a grid repeats within
// one: the one record of a repeated digit that every program's warnings and explanations use.
#ifndef SUDOKU_ENGINE_UNITS_H_
#define SUDOKU_ENGINE_UNITS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/board.h"

namespace sudoku {

struct CellPosition {
  std::int8_t row;
  std::int8_t column;
};

// The three kinds of unit, in the order the consistency check scans them.
enum class UnitKind : std::int8_t { kRow, kColumn, kBox };

// Cell `k` of unit `index` of its kind: of a row by column, of a column by row, of a box in the
// box's row-major order; boxes number row-major too.
constexpr CellPosition cell_of_unit(UnitKind kind, int index, int k) {
  switch (kind) {
    case UnitKind::kRow:
      return {static_cast<std::int8_t>(index), static_cast<std::int8_t>(k)};
    case UnitKind::kColumn:
      return {static_cast<std::int8_t>(k), static_cast<std::int8_t>(index)};
    case UnitKind::kBox:
      break;
  }
  return {static_cast<std::int8_t>((index / 3) * 3 + k / 3),
          static_cast<std::int8_t>((index % 3) * 3 + k % 3)};
}

// The unit of its kind that holds `cell`.
constexpr int unit_of_cell(UnitKind kind, CellPosition cell) {
  switch (kind) {
    case UnitKind::kRow:
      return cell.row;
    case UnitKind::kColumn:
      return cell.column;
    case UnitKind::kBox:
      break;
  }
  return (cell.row / 3) * 3 + cell.column / 3;
}

// A digit that one unit of a grid holds in two cells or more: all of them, in the unit's own
// order, which is also their row-major order.
struct RepeatedDigit {
  UnitKind unit;
  std::int8_t index;  // the row, column or box, from 0
  std::int8_t digit;
  std::int8_t count;  // at least 2
  std::array<CellPosition, kUnitSize> cells;
};

// A unit of nine cells repeats at most four digits.
constexpr int kMaxRepeats = 3 * kUnitSize * (kUnitSize / 2);

// Every repeated digit of a grid: rows, then columns, then boxes, each by index, then by digit.
struct RepeatedDigits {
  int count;
  std::array<RepeatedDigit, kMaxRepeats> list;
};

// Finds every digit 1 to 9 that a unit of `grid` holds more than once.
void find_repeats(const Grid& grid, RepeatedDigits& repeats);

// The repeat that the consistency check meets first, or nullptr when there is none: the check
// scans rows, then columns, each cell against the cells before it in its unit, then every cell
// in row-major order against the cells before it in its box; so it meets a repeat at its second
// cell, and in a box a later box's repeat whose second cell lies in an earlier row comes first.
const RepeatedDigit* first_in_check_order(const RepeatedDigits& repeats);

// The repeats found, and the cells of one.
inline std::span<const RepeatedDigit> repeats_of(const RepeatedDigits& repeats) {
  return {repeats.list.data(), static_cast<std::size_t>(repeats.count)};
}
inline std::span<const CellPosition> cells_of(const RepeatedDigit& repeat) {
  return {repeat.cells.data(), static_cast<std::size_t>(repeat.count)};
}

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_UNITS_H_
