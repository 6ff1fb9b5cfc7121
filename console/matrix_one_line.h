// The one-line form of the matrix, one token of 81 digits and dots, and the first token that
// would be one but for another character marking its empty cells.
#ifndef SUDOKU_CONSOLE_MATRIX_ONE_LINE_H_
#define SUDOKU_CONSOLE_MATRIX_ONE_LINE_H_

#include <cstddef>

#include "console/matrix_cursor.h"
#include "engine/board.h"

namespace sudoku::matrix_internal {

// A token in the one-line notation: 81 digits and dots, row-major, '0' or '.' for an empty
// cell, that the integer reading cannot take as one cell (it holds a dot, or its value is not
// 0 to 9, which for 81 digits means one of the first 80 is not '0').
template <typename Source>
bool is_one_line_matrix(Cursor<Source>& in, const TokenShape& token) {
  if (!token.whole || token.seen != kCellCount || !token.plain) return false;
  bool has_dot = false;
  bool beyond_nine = false;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const InputChar& ch = peek(in, i);
    has_dot = has_dot || ch.code == '.';
    beyond_nine = beyond_nine || (i + 1 < kCellCount && ch.code != '0');
  }
  return has_dot || beyond_nine;
}

template <typename Source>
void read_one_line(Cursor<Source>& in, Grid& grid) {
  for (std::size_t i = 0; i < kCellCount; ++i, advance_token(in)) {
    grid[i / kUnitSize][i % kUnitSize] = plain_value(peek(in));
  }
}

// A first token of 81 characters that would be a one-line matrix but for one other character
// marking its empty cells (x, *, _, -): that character and where it first is.
template <typename Source>
Placeholder find_placeholder(Cursor<Source>& in, const TokenShape& token) {
  Placeholder placeholder;
  if (!token.whole || token.seen != kCellCount) return {};
  bool has_digit = false;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const InputChar& ch = peek(in, i);
    has_digit = has_digit || is_digit(ch);
    if (is_plain(ch)) continue;
    if (!placeholder.found) {
      if (ch.code <= 0x20 || ch.code >= 0x7F) return {};
      placeholder = {true, i, ch};
    } else if (ch.code != placeholder.ch.code) {
      return {};
    }
  }
  return has_digit ? placeholder : Placeholder{};
}

}  // namespace sudoku::matrix_internal

#endif  // SUDOKU_CONSOLE_MATRIX_ONE_LINE_H_
