// A grid written as one line: kCellCount characters in row-major order, a digit for a given and
// '0' or '.' for an empty cell, the way puzzle files and pasted puzzles hold it, and the way the
// batch program writes its results.
#ifndef SUDOKU_ENGINE_GRID_LINE_H_
#define SUDOKU_ENGINE_GRID_LINE_H_

#include <array>

#include "engine/batch_engine.h"
#include "engine/board.h"

namespace sudoku {

// A cell's value for each byte of the line: 0 to 9, with '.' as 0; -1 for any other byte.
inline constexpr std::array<int, 256> kCellValues = [] {
  std::array<int, 256> values{};
  for (int& value : values) value = -1;
  for (int digit = 0; digit <= 9; ++digit) values['0' + digit] = digit;
  values['.'] = 0;
  return values;
}();

// Reads the kCellCount characters at `cells` into `grid`. Returns false when one of them is
// neither a digit nor '.'; `grid` is then filled but holds no meaning.
bool read_grid_line(const char* cells, Grid& grid);

// Writes `grid`, whose cells hold 0 to 9, as kCellCount digits at `text`, '0' for an empty cell.
// Returns whether no cell is empty.
bool write_grid_line(const Grid& grid, char* text);
bool write_grid_line(const GridDigits& digits, char* text);

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_GRID_LINE_H_
