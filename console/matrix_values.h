// The matrix as 81 integers, taken as formatted extraction takes them, each checked to lie in 0 to
// 9 (a lone dot is an empty cell too), and the diagnoses of a first token that was meant as a
// one-line matrix or as a value.
#ifndef SUDOKU_CONSOLE_MATRIX_VALUES_H_
#define SUDOKU_CONSOLE_MATRIX_VALUES_H_

#include <cstddef>
#include <cstdint>

#include "console/found_text.h"
#include "console/matrix_cursor.h"
#include "console/matrix_input.h"
#include "console/matrix_one_line.h"
#include "console/matrix_rows.h"
#include "engine/board.h"

namespace sudoku::matrix_internal {

// How far the reader looks at the token after a refused first one, to see whether it is a cell.
constexpr std::size_t kCellTokenLooking = 93;

// Magnitudes beyond this are out of range anyway; saturating keeps the sum from overflowing.
constexpr std::int64_t kSaturated = 1000;

struct CellReading {
  InputFault fault = InputFault::kNone;
  std::int32_t value = 0;
  bool has_sign = false;
  FoundText found;
  bool has_stray = false;  // a character of no form among those the reading moved past
  InputChar stray;
};

template <typename Source>
CellReading ended(const Cursor<Source>& in) {
  CellReading cell;
  cell.fault = read_error(in.chars) != 0 ? InputFault::kReadFailed : InputFault::kEnded;
  return cell;
}

// One value at the current, non-space character: an optional sign, then decimal digits of one
// width, stopping before the first character that is not such a digit, just as extracting an
// int does; or, at the start of a token, a lone dot for an empty cell.
template <typename Source>
CellReading read_cell(Cursor<Source>& in, bool token_start) {
  InputChar ch = peek(in);
  if (is_end(ch)) return ended(in);
  CellReading cell;
  if (token_start && ch.code == '.' && ends_token(in, 1)) {
    advance_token(in);
    return cell;
  }
  bool negative = false;
  if (ch.code == '+' || ch.code == '-') {
    negative = ch.code == '-';
    cell.has_sign = true;
    add_found(cell.found, ch, in.chars.encoding);
    advance_token(in);
    ch = peek(in);
  }
  if (!is_digit(ch)) {
    // Quote the bad token up to the next whitespace, reading no further than the quote needs.
    for (; !ends_token(in) && !cell.found.cut; ch = peek(in)) {
      if (!cell.has_stray && stray_at(in)) {
        cell.has_stray = true;
        cell.stray = ch;
      }
      add_found(cell.found, ch, in.chars.encoding);
      advance_token(in);
    }
    if (is_end(ch) && read_error(in.chars) != 0) return ended(in);
    cell.fault = InputFault::kNotInteger;
    return cell;
  }
  const bool wide = ch.wide;
  std::int64_t magnitude = 0;
  for (; is_digit(ch) && ch.wide == wide; ch = peek(in)) {
    add_found(cell.found, ch, in.chars.encoding);
    magnitude = magnitude * 10 + (ch.code - '0');
    if (magnitude > kSaturated) magnitude = kSaturated;
    advance_token(in);
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < 0 || value > 9) {
    cell.fault = InputFault::kOutOfRange;
    return cell;
  }
  cell.value = static_cast<std::int32_t>(value);
  return cell;
}

// Moves to the end of a first token that has been plain so far, and returns its length if it is
// plain to its end, or 0.
template <typename Source>
std::size_t plain_token_length(Cursor<Source>& in, std::size_t start) {
  if (!in.plain) return 0;
  while (is_plain(peek(in))) advance_token(in);
  return ends_token(in) ? in.chars.consumed - start : 0;
}

// What the diagnoses of a fault in the first token need: where it starts, another placeholder
// than 0 and dots (looked for while the whole token is in view), and its first cell.
struct FirstToken {
  std::size_t start = 0;
  Placeholder placeholder;
  std::size_t first_cell_length = 0;
  bool first_cell_plain = false;
};

template <typename Source>
MatrixReading cell_fault(const CellReading& cell, std::size_t i, const Cursor<Source>& in) {
  MatrixReading reading;
  reading.fault = cell.fault;
  reading.row = static_cast<int>(i / kUnitSize) + 1;
  reading.column = static_cast<int>(i % kUnitSize) + 1;
  put_found(cell.found, reading);
  reading.error_number = read_error(in.chars);
  return reading;
}

// A line of rules with more on it, met where cell `i` is read: its first token is refused as
// that cell, as read_cell refuses it when the look-ahead shows the whole line.
template <typename Source>
MatrixReading rule_refusal(std::size_t i, const Cursor<Source>& in) {
  CellReading cell;
  cell.fault = InputFault::kNotInteger;
  cell.found = in.rule_token;
  return cell_fault(cell, i, in);
}

// The input ended before cell `i`: noted when a long first token of digits was one number and
// left the input short.
template <typename Source>
MatrixReading input_ended(const CellReading& cell, std::size_t i, const Cursor<Source>& in,
                          const FirstToken& first) {
  MatrixReading reading = cell_fault(cell, i, in);
  if (cell.fault == InputFault::kEnded && i == 1 && first.first_cell_length >= kOneLineLooking &&
      first.first_cell_plain) {
    reading.length = first.first_cell_length;
  }
  return reading;
}

// The first character of no form in the token at fault: among those the refused reading moved
// past, or in the rest of the token as far as the look-ahead shows it.
template <typename Source>
bool find_stray(Cursor<Source>& in, const CellReading& cell, InputChar& stray) {
  if (cell.has_stray) {
    stray = cell.stray;
    return true;
  }
  for (std::size_t i = 0; i < kLookAhead - 2 && !ends_token(in, i); ++i) {
    if (stray_at(in, i)) {
      stray = peek(in, i);
      return true;
    }
  }
  return false;
}

// Moves past the token at the reader and what parts it from the next, and returns whether that
// next token reads as one cell, an integer 0 to 9 or a lone dot, as far as the look-ahead shows
// it: then a refused first token was meant as a value, not as a row.
template <typename Source>
bool next_token_is_cell(Cursor<Source>& in) {
  while (!ends_token(in)) advance_token(in);
  skip_space(in);
  if (in.rule_refused) return false;
  const TokenShape token = look_at_token(in, kCellTokenLooking);
  if (!token.whole || token.seen == 0) return false;
  if (token.seen == 1 && peek(in).code == '.') return true;
  std::size_t i = peek(in).code == '+' || peek(in).code == '-' ? 1 : 0;
  if (i == token.seen) return false;
  const bool wide = peek(in, i).wide;
  for (; i < token.seen; ++i) {
    const InputChar& ch = peek(in, i);
    if (!is_digit(ch) || ch.wide != wide || (i + 1 < token.seen && ch.code != '0')) return false;
  }
  return true;
}

// A token refused within the first token: a one-line matrix gone wrong, when that token is one
// of 20 or more characters that marks its empty cells with another character or is plain but
// not 81 long; else the refusal as it stands.
template <typename Source>
MatrixReading diagnose_first_token(Cursor<Source>& in, const FirstToken& first,
                                   MatrixReading refusal) {
  if (first.placeholder.found) {
    MatrixReading reading;
    reading.fault = InputFault::kNotDigitInOneLine;
    reading.form = MatrixForm::kOneLine;
    reading.row = static_cast<int>(first.placeholder.at / kUnitSize) + 1;
    reading.column = static_cast<int>(first.placeholder.at % kUnitSize) + 1;
    FoundText found;
    add_found(found, first.placeholder.ch, in.chars.encoding);
    put_found(found, reading);
    return reading;
  }
  const std::size_t length = plain_token_length(in, first.start);
  if (length < kOneLineLooking || length == kCellCount) return refusal;
  MatrixReading reading;
  reading.fault = InputFault::kOneLineLength;
  reading.form = MatrixForm::kOneLine;
  reading.length = length;
  return reading;
}

// The 81 values, or the nine rows the first of them turn out to be; `shape` is the first token
// as far as the look-ahead shows it.
template <typename Source>
MatrixReading read_values(Cursor<Source>& in, const TokenShape& shape, Grid& grid) {
  // A token of 81 zeros that the input ends after is the empty puzzle, as sudoku-batch reads it;
  // with more values after it, it is one value, as formatted extraction reads it.
  const bool zeros_token = shape.whole && shape.seen == kCellCount && shape.plain;
  FirstToken first;
  first.start = in.chars.consumed;
  first.placeholder = find_placeholder(in, shape);
  in.plain = true;
  RowTokens tokens;
  bool in_first_token = true;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const bool token_start = i == 0 || skip_space(in) > 0;
    if (in.rule_refused) return rule_refusal(i, in);
    if (token_start) note_token(in, tokens);
    in_first_token = in_first_token && (i == 0 || !token_start);
    const CellReading cell = read_cell(in, token_start);
    if (i == 0) {
      first.first_cell_length = in.chars.consumed - first.start;
      first.first_cell_plain = !cell.has_sign;
    }
    switch (cell.fault) {
      case InputFault::kNone:
        grid[i / kUnitSize][i % kUnitSize] = cell.value;
        continue;
      case InputFault::kEnded:
        if (i == 1 && zeros_token && first.first_cell_length == kCellCount && grid[0][0] == 0) {
          grid = Grid{};
          MatrixReading reading;
          reading.form = MatrixForm::kOneLine;
          return reading;
        }
        return input_ended(cell, i, in, first);
      case InputFault::kReadFailed:
        return input_ended(cell, i, in, first);
      default:
        break;
    }
    InputChar stray;
    if (find_stray(in, cell, stray)) {
      CellReading at_stray;
      at_stray.fault = InputFault::kStrayCharacter;
      MatrixReading reading = cell_fault(at_stray, i, in);
      reading.found.assign(reinterpret_cast<const char*>(stray.bytes), stray.size);
      return reading;
    }
    // A refused first token that cannot be a row, followed by a cell, is a value gone wrong.
    const bool value_meant = tokens.possible && tokens.count == 1 &&
                             tokens.current_length != kRowLength && next_token_is_cell(in);
    if (value_meant) return cell_fault(cell, i, in);
    if (tokens.possible) return read_rows(in, tokens, grid);
    const MatrixReading refusal = cell_fault(cell, i, in);
    return in_first_token ? diagnose_first_token(in, first, refusal) : refusal;
  }
  return {};
}

}  // namespace sudoku::matrix_internal

#endif  // SUDOKU_CONSOLE_MATRIX_VALUES_H_
