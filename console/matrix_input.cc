// Reading the initial matrix: the first tokens, classified as they come, choose the form, which
// the forms' own files read (matrix_one_line.h, matrix_values.h, matrix_rows.h).
#include "console/matrix_input.h"

#include "console/matrix_cursor.h"
#include "console/matrix_one_line.h"
#include "console/matrix_values.h"
#include "io/fd_io.h"
#include "io/string_io.h"
#include "io/utf16.h"

namespace sudoku {

template <typename Source>
MatrixReading read_matrix(Source& in, TextEncoding encoding, Grid& grid) {
  matrix_internal::Cursor<Source> cursor;
  cursor.chars.in = &in;
  cursor.chars.encoding = encoding;
  matrix_internal::skip_space(cursor);
  const matrix_internal::TokenShape first = matrix_internal::look_at_token(cursor, kLookAhead - 1);
  MatrixReading reading;
  if (cursor.rule_refused) {
    reading = matrix_internal::rule_refusal(0, cursor);
  } else if (matrix_internal::is_one_line_matrix(cursor, first)) {
    matrix_internal::read_one_line(cursor, grid);
    reading.form = MatrixForm::kOneLine;
  } else {
    reading = matrix_internal::read_values(cursor, first, grid);
  }
  if (reading.fault == InputFault::kNone) give_back(cursor.chars);
  return reading;
}

// The kinds of byte source the programs and the tests read the matrix from.
template MatrixReading read_matrix(StringSource&, TextEncoding, Grid&);
template MatrixReading read_matrix(Utf16Source<StringSource>&, TextEncoding, Grid&);
template MatrixReading read_matrix(Utf16Source<FdSource>&, TextEncoding, Grid&);

}  // namespace sudoku
