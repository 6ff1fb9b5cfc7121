// The project's own error numbers, beside the system's errno values (which are all positive), so
// that a failure of either kind travels as one int and is worded in one place (error_words.h).
#ifndef SUDOKU_IO_IO_ERROR_H_
#define SUDOKU_IO_IO_ERROR_H_

namespace sudoku {

enum IoError : int {
  // A descriptor that is open, but in the other direction (`0>>file`, `1<file`).
  kNotOpenForReading = -2,
  kNotOpenForWriting = -3,
  // An input refused because it is the file that standard output writes to (sudoku-batch).
  kInputIsOutput = -4,
};

}  // namespace sudoku

#endif  // SUDOKU_IO_IO_ERROR_H_
