// Reading the initial matrix: 81 integers taken as formatted extraction takes them, each checked
// to lie in 0 to 9 before it reaches the grid.
#ifndef SUDOKU_CONSOLE_MATRIX_INPUT_H_
#define SUDOKU_CONSOLE_MATRIX_INPUT_H_

#include <string>

#include "console/byte_io.h"
#include "engine/board.h"

enum class InputFault { kNone, kEnded, kNotInteger, kOutOfRange };

// What reading the matrix came to. On a fault, `row` and `column` (counted from 1) name the cell
// being read and `found` holds the token met there, shortened and with bytes other than
// printable ASCII written as \xNN so that it is safe to show on any terminal.
struct MatrixReading {
  InputFault fault = InputFault::kNone;
  int row = 0;
  int column = 0;
  std::string found;
};

// Fills the grid row-major. Stops at the first fault, leaving the rest of the input unread;
// after the 81st value nothing more is read.
MatrixReading read_matrix(ByteSource& in, Grid& grid);

// Writes the one-line message for a faulty reading.
void write_input_error(ByteSink& err, const MatrixReading& reading);

#endif  // SUDOKU_CONSOLE_MATRIX_INPUT_H_
