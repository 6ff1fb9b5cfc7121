// How a program's texts are encoded; chosen by main and passed down as a value.
#ifndef SUDOKU_IO_ENCODING_H_
#define SUDOKU_IO_ENCODING_H_

namespace sudoku {

enum class TextEncoding {
  kGbk,   // code page 936 bytes, for a GBK console, written unchanged
  kUtf8,  // UTF-8, for a UTF-8 terminal; a Windows console gets it as UTF-16
};

}  // namespace sudoku

#endif  // SUDOKU_IO_ENCODING_H_
