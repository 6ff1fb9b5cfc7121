// Reading the initial matrix in any of its three forms: 81 integers taken as formatted extraction
// takes them, each checked to lie in 0 to 9 before it reaches the grid (a lone dot is an empty
// cell too); one token of 81 digits and dots; or nine tokens of nine digits and dots, one a row.
// The decoration of printed grids (rules, vertical lines, commas, "[5]") reads as blanks.
#ifndef SUDOKU_CONSOLE_MATRIX_INPUT_H_
#define SUDOKU_CONSOLE_MATRIX_INPUT_H_

#include <cstddef>
#include <string>

#include "console/texts.h"
#include "engine/board.h"
#include "io/byte_io.h"
#include "io/encoding.h"

namespace sudoku {

enum class InputFault {
  kNone,
  kEnded,              // the input ended before the 81st value
  kNotInteger,         // a token that is not an integer
  kOutOfRange,         // an integer outside 0 to 9
  kReadFailed,         // reading the input failed
  kOneLineLength,      // a one-line matrix of the wrong length
  kNotDigitInOneLine,  // a one-line matrix with another placeholder than 0 or a dot
  kRowLength,          // a row of the nine-row form that is not nine long
  kNotDigitInRow,      // a row of the nine-row form with another character than digits and dots
  kRowsEnded,          // the input ended before the ninth row
  kStrayCharacter,     // a character that is no part of any form (UTF-8 only)
};

// The form the matrix was read in, or was being read in when the fault came.
enum class MatrixForm { kValues, kOneLine, kNineRows };

// What reading the matrix came to. On a fault, `row` and `column` (counted from 1) name the cell
// being read, or for kNotDigitInOneLine the cell of the one-line matrix, or for the nine-row
// faults the row and its character; `found` holds the token met there, shortened to its first
// 32 bytes (`found_cut` then set) and with control bytes and invalid sequences written as \xNN,
// so that it is safe to show on any terminal. For kStrayCharacter, `found` holds the bytes of
// the character, which the message names by its code point.
struct MatrixReading {
  InputFault fault = InputFault::kNone;
  MatrixForm form = MatrixForm::kValues;
  int row = 0;
  int column = 0;
  std::string found;
  bool found_cut = false;
  // kOneLineLength and kRowLength: the token's characters. kRowsEnded: the rows read.
  // kEnded: the digits of a long first token that was read as one number, when that is why the
  // input ran short; else 0.
  std::size_t length = 0;
  int error_number = 0;  // kReadFailed
};

// Fills the grid row-major from the byte source `in`, reading full-width forms in `encoding`.
// Stops at the first fault; after the matrix nothing more is read, and what was read ahead is
// handed back to the input where that can be done. The scan works character by character so that
// it can tell an ended input from a bad token and quote the token, in constant memory whatever
// comes. Full-width digits read as digits, but a number never mixes the two widths, so that every
// input formatted extraction reads keeps its meaning. The decoration of a pasted or printed grid
// reads as blanks: lines of rules, vertical lines, commas and semicolons between cells, and the
// marks that sudoku-explain puts on a digit ("[5]", "<5>", "!5!", "5'"); formatted extraction
// refuses all of them. Built for the sources the programs read: StringSource, and Utf16Source
// over it or over FdSource.
template <typename Source>
MatrixReading read_matrix(Source& in, TextEncoding encoding, Grid& grid);

// The one-line message for a faulty reading in `texts`, without its line end.
std::string input_error_message(const MatrixReading& reading, const Texts& texts);

// Writes that message as a line.
void write_input_error(ByteSink& err, const MatrixReading& reading, const Texts& texts);

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_MATRIX_INPUT_H_
