// The token a message about the matrix quotes, kept as it is read: cut to a length that fits a
// message, and written so that it is safe to show on any terminal.
#ifndef SUDOKU_CONSOLE_FOUND_TEXT_H_
#define SUDOKU_CONSOLE_FOUND_TEXT_H_

#include <cstddef>
#include <string>

#include "console/input_chars.h"
#include "console/matrix_input.h"
#include "io/encoding.h"

namespace sudoku {

// How much of a bad token the message quotes, in bytes; the rest is cut and marked.
constexpr std::size_t kFoundLimit = 32;

// The first kFoundLimit bytes of a token, whole characters only, in a form safe to print.
struct FoundText {
  std::size_t bytes = 0;
  bool cut = false;      // the token went on past the limit
  bool escaped = false;  // whether the last character was written as escapes
  std::string text;
};

// Adds a character of the token: a backslash as \\, control bytes and bytes that are no
// character as \xNN, in UTF-8 the C1 controls and the characters that show nothing or turn the
// text around too. A hex digit after an escape is set off by a space, which no token holds, so
// that "\x81 0" is the byte 81 and then a 0.
void add_found(FoundText& found, const InputChar& ch, TextEncoding encoding);

// Into the reading's `found` and `found_cut`.
inline void put_found(const FoundText& found, MatrixReading& reading) {
  reading.found = found.text;
  reading.found_cut = found.cut;
}

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_FOUND_TEXT_H_
