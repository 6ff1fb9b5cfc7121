// The nine-row form of the matrix, nine tokens of nine digits and dots, one a row, which the
// values switch to at the first token they refuse when every token so far looks like a row.
#ifndef SUDOKU_CONSOLE_MATRIX_ROWS_H_
#define SUDOKU_CONSOLE_MATRIX_ROWS_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/matrix_cursor.h"
#include "console/matrix_input.h"
#include "engine/board.h"

namespace sudoku::matrix_internal {

// The length of a row written as one token.
constexpr std::size_t kRowLength = kUnitSize;

// A first token this long, of digits and dots, is taken for a one-line matrix gone wrong; a
// shorter one may be a row.
constexpr std::size_t kOneLineLooking = 20;

// The first tokens, while they may still be the rows of the nine-row form: the values switch to
// that form at the first token they refuse, when that token and every one before it hold only
// digits and dots and are shorter than a one-line matrix gone wrong, and every one before it is
// nine long.
struct RowTokens {
  bool possible = true;
  int count = 0;                   // the tokens noted, the current one included
  std::size_t current_length = 0;  // the characters of the current token
  Grid rows{};                     // the tokens nine long, as rows
};

// At the start of a token: notes it, or rules the nine-row form out.
template <typename Source>
void note_token(Cursor<Source>& in, RowTokens& tokens) {
  if (!tokens.possible) return;
  if ((tokens.count > 0 && tokens.current_length != kRowLength) || tokens.count == kUnitSize) {
    tokens.possible = false;
    return;
  }
  const TokenShape token = look_at_token(in, kOneLineLooking);
  if (!token.whole || !token.plain) {
    tokens.possible = false;
    return;
  }
  tokens.current_length = token.seen;
  if (token.seen == kRowLength) {
    for (std::size_t c = 0; c < kRowLength; ++c)
      tokens.rows[tokens.count][c] = plain_value(peek(in, c));
  }
  ++tokens.count;
}

inline MatrixReading row_fault(InputFault fault, int row) {
  MatrixReading reading;
  reading.fault = fault;
  reading.form = MatrixForm::kNineRows;
  reading.row = row + 1;
  return reading;
}

// One row of the nine-row form: the next token, nine digits and dots.
template <typename Source>
MatrixReading read_row(Cursor<Source>& in, int row, std::array<std::int32_t, kUnitSize>& cells) {
  skip_space(in);
  if (in.rule_refused) {
    // The first token of a line of rules with more on it, as a row.
    if (in.rule_token_length != kRowLength) {
      MatrixReading reading = row_fault(InputFault::kRowLength, row);
      reading.length = in.rule_token_length;
      return reading;
    }
    MatrixReading reading = row_fault(InputFault::kNotDigitInRow, row);
    reading.column = 1;
    put_found(in.rule_token, reading);
    reading.found.resize(1);
    reading.found_cut = false;
    return reading;
  }
  std::size_t length = 0;
  Placeholder other;
  Placeholder stray;
  for (; !ends_token(in); advance_token(in), ++length) {
    const InputChar& ch = peek(in);
    if (!stray.found && stray_at(in)) stray = {true, length, ch};
    if (length >= kRowLength) continue;
    if (is_plain(ch)) {
      cells[length] = plain_value(ch);
    } else if (!other.found) {
      other = {true, length, ch};
    }
  }
  // A row cut short by a failed read is the failure's fault, not the row's.
  if (length != kRowLength && read_error(in.chars) != 0) {
    MatrixReading reading = row_fault(InputFault::kReadFailed, row);
    reading.error_number = read_error(in.chars);
    return reading;
  }
  if (length == 0) {
    MatrixReading reading = row_fault(InputFault::kRowsEnded, row);
    reading.length = static_cast<std::size_t>(row);
    return reading;
  }
  if (stray.found) {
    MatrixReading reading = row_fault(InputFault::kStrayCharacter, row);
    reading.column = static_cast<int>(stray.at) + 1;
    reading.found.assign(reinterpret_cast<const char*>(stray.ch.bytes), stray.ch.size);
    return reading;
  }
  if (length != kRowLength) {
    MatrixReading reading = row_fault(InputFault::kRowLength, row);
    reading.length = length;
    return reading;
  }
  if (other.found) {
    MatrixReading reading = row_fault(InputFault::kNotDigitInRow, row);
    reading.column = static_cast<int>(other.at) + 1;
    FoundText found;
    add_found(found, other.ch, in.chars.encoding);
    put_found(found, reading);
    return reading;
  }
  return {};
}

// The nine-row form, taken at a refused token: the tokens noted before it are rows, it is one
// too, and the rest are read as rows.
template <typename Source>
MatrixReading read_rows(Cursor<Source>& in, const RowTokens& tokens, Grid& grid) {
  while (!ends_token(in)) advance_token(in);
  const int refused = tokens.count - 1;
  if (tokens.current_length != kRowLength) {
    MatrixReading reading = row_fault(InputFault::kRowLength, refused);
    reading.length = tokens.current_length;
    return reading;
  }
  for (int r = 0; r <= refused; ++r) grid[r] = tokens.rows[r];
  for (int r = refused + 1; r < kUnitSize; ++r) {
    MatrixReading reading = read_row(in, r, grid[r]);
    if (reading.fault != InputFault::kNone) return reading;
  }
  MatrixReading reading;
  reading.form = MatrixForm::kNineRows;
  return reading;
}

}  // namespace sudoku::matrix_internal

#endif  // SUDOKU_CONSOLE_MATRIX_ROWS_H_
