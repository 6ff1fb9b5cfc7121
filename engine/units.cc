// Finding the digits a grid repeats within a unit.
#include "engine/units.h"

namespace sudoku {

void find_repeats(const Grid& grid, RepeatedDigits& repeats) {
  repeats.count = 0;
  for (const UnitKind kind : {UnitKind::kRow, UnitKind::kColumn, UnitKind::kBox}) {
    for (int index = 0; index < kUnitSize; ++index) {
      for (int digit = 1; digit <= kUnitSize; ++digit) {
        RepeatedDigit& repeat = repeats.list[static_cast<std::size_t>(repeats.count)];
        repeat.count = 0;
        for (int k = 0; k < kUnitSize; ++k) {
          const CellPosition cell = cell_of_unit(kind, index, k);
          if (grid[cell.row][cell.column] == digit) repeat.cells[repeat.count++] = cell;
        }
        if (repeat.count < 2) continue;
        repeat.unit = kind;
        repeat.index = static_cast<std::int8_t>(index);
        repeat.digit = static_cast<std::int8_t>(digit);
        ++repeats.count;
      }
    }
  }
}

// The check meets a repeat at its second cell: within a row, or a column, at the earliest second
// cell of the unit; among the boxes, at the second cell that comes first in row-major order.
const RepeatedDigit* first_in_check_order(const RepeatedDigits& repeats) {
  const auto met_at = [](const RepeatedDigit& repeat) {
    const CellPosition second = repeat.cells[1];
    const int unit = static_cast<int>(repeat.unit) * kCellCount;
    return repeat.unit == UnitKind::kColumn ? unit + second.column * kUnitSize + second.row
                                            : unit + second.row * kUnitSize + second.column;
  };
  const RepeatedDigit* first = nullptr;
  for (const RepeatedDigit& repeat : repeats_of(repeats)) {
    if (first == nullptr || met_at(repeat) < met_at(*first)) first = &repeat;
  }
  return first;
}

}  // namespace sudoku
