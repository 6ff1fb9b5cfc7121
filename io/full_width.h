// The full-width forms that a Chinese input method types for ASCII, read as their ASCII twins:
// the full-width digits, the full-width stop and the ideographic full stop ('.'), the ideographic
// space and, in UTF-8, the no-break space (' '), and the full-width comma, semicolon and vertical
// line that part the cells of a pasted grid. One table, in GBK and in UTF-8, for every reader of
// input.
#ifndef SUDOKU_IO_FULL_WIDTH_H_
#define SUDOKU_IO_FULL_WIDTH_H_

#include <cstddef>

#include "io/encoding.h"

namespace sudoku {

// What full_width_twin says of bytes that are no form, and of bytes that only begin one.
constexpr int kNotFullWidth = -1;
constexpr int kFullWidthStart = -2;

// The twin of the form that the `size` bytes at `bytes` spell in `encoding` ('0' to '9', '.',
// ' ', ',', ';' or '|'), kFullWidthStart when they are the first bytes of a form, or kNotFullWidth.
int full_width_twin(TextEncoding encoding, const unsigned char* bytes, std::size_t size);

}  // namespace sudoku

#endif  // SUDOKU_IO_FULL_WIDTH_H_
