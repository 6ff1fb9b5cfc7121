// Boards for tests written as text.
#include "tests/support/board_text.h"

#include <cstdlib>

#include "engine/grid_line.h"

namespace sudoku {

// Turns text into grids, and grids or candidate cells back into text. Both readers end in
// grid_from_line, so rows that total under 81 characters stop the test there. The rows_of for text
// rows also goes through a Grid, which makes '0' and '.' compare equal.
Grid grid_from_rows(const BoardRows& rows) {
  std::string line;
  for (const char* row : rows) line += row;
  return grid_from_line(line);
}

// A board that is not one is the test's own mistake: it stops the test at once.
Grid grid_from_line(const std::string& line) {
  Grid grid{};
  // The length is checked first because read_grid_line gets a pointer without a length; a longer
  // line passes, which load_corpus relies on.
  if (line.size() < kCellCount || !read_grid_line(line.data(), grid)) std::abort();
  return grid;
}

std::vector<std::string> rows_of(const Grid& grid) {
  std::vector<std::string> rows;
  for (const auto& row : grid) {
    std::string text;
    for (const std::int32_t value : row) {
      text += value == 0 ? '.' : static_cast<char>('0' + value);
    }
    rows.push_back(text);
  }
  return rows;
}

std::vector<std::string> rows_of(const BoardRows& rows) { return rows_of(grid_from_rows(rows)); }

std::string candidates_of(const CandidateCube& cube, int row, int column) {
  std::string digits;
  for (int d = 0; d < kUnitSize; ++d) {
    if (cube[row][column][d] != 0) digits += static_cast<char>('0' + cube[row][column][d]);
  }
  return digits;
}

void set_candidates(CandidateCube& cube, int row, int column, const std::string& digits) {
  cube[row][column].fill(0);
  // Digit '7' stores 7 at index 6; a '0' would index before the cell's array.
  for (const char ch : digits) cube[row][column][ch - '1'] = ch - '0';
}

std::string matrix_input(const Grid& grid) {
  std::string text;
  for (const auto& row : grid) {
    for (const std::int32_t value : row) text += std::to_string(value) + ' ';
    text += '\n';
  }
  return text;
}

}  // namespace sudoku
