// Reading the initial matrix: 81 integers taken as formatted extraction takes them, each checked
// to lie in 0 to 9 before it reaches the grid, or one token of 81 digits and dots.
#ifndef SUDOKU_CONSOLE_MATRIX_INPUT_H_
#define SUDOKU_CONSOLE_MATRIX_INPUT_H_

#include <cstddef>
#include <string>

#include "console/byte_io.h"
#include "engine/board.h"

enum class InputFault {
  kNone,
  kEnded,              // the input ended before the 81st value
  kNotInteger,         // a token that is not an integer
  kOutOfRange,         // an integer outside 0 to 9
  kReadFailed,         // reading the input failed
  kOneLineLength,      // a one-line matrix of the wrong length
  kNotDigitInOneLine,  // a one-line matrix with another placeholder than 0 or a dot
};

// What reading the matrix came to. On a fault, `row` and `column` (counted from 1) name the cell
// being read, or for kNotDigitInOneLine the cell of the one-line matrix, and `found` holds the
// token met there, shortened and with control bytes and invalid sequences written as \xNN so
// that it is safe to show on any terminal.
struct MatrixReading {
  InputFault fault = InputFault::kNone;
  int row = 0;
  int column = 0;
  std::string found;
  // kOneLineLength: the token's characters. kEnded: the digits of a long first token that was
  // read as one number, when that is why the input ran short; else 0.
  std::size_t length = 0;
  int error_number = 0;  // kReadFailed
};

// Fills the grid row-major. Stops at the first fault; after the 81st value nothing more is read,
// and what was read ahead is handed back to the input where that can be done.
MatrixReading read_matrix(ByteSource& in, Grid& grid);

// Writes the one-line message for a faulty reading.
void write_input_error(ByteSink& err, const MatrixReading& reading);

#endif  // SUDOKU_CONSOLE_MATRIX_INPUT_H_
