// The Windows write path: bytes to a standard handle past the C runtime, so that a console shows
// GBK or UTF-8 text as it is meant. Compiled on Windows only.
#ifndef SUDOKU_IO_WINDOWS_WRITE_H_
#define SUDOKU_IO_WINDOWS_WRITE_H_

#include <string_view>

#include "io/encoding.h"

namespace sudoku {

// Writes `bytes` to the handle behind `fd` as text mode would, each LF as CR LF. A console gets
// UTF-8 text as UTF-16, which it shows whatever its code page, and GBK as the bytes; a file or a
// pipe gets the bytes. Returns 0, or the C library's error number for what failed.
int write_windows_text(int fd, std::string_view bytes, TextEncoding encoding);

}  // namespace sudoku

#endif  // SUDOKU_IO_WINDOWS_WRITE_H_
