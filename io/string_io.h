// A string as a byte source: what the page reads the matrix from and what the tests run the
// programs on. Strings as a sink are a ByteSink without a descriptor (byte_io.h).
#ifndef SUDOKU_IO_STRING_IO_H_
#define SUDOKU_IO_STRING_IO_H_

#include <cstddef>
#include <string_view>

#include "io/byte_io.h"

namespace sudoku {

// Reads the bytes of a string that outlives it; what was given back is read again. With a
// `failure`, the end of the string is a read that failed with that error number, as a directory
// or a closed descriptor fails.
struct StringSource {
  std::string_view bytes;
  std::size_t at = 0;
  int failure = 0;
};

inline int peek(StringSource& in) {
  return in.at < in.bytes.size() ? static_cast<unsigned char>(in.bytes[in.at]) : kEndOfInput;
}
inline int advance(StringSource& in) {
  if (in.at < in.bytes.size()) ++in.at;
  return peek(in);
}
inline int read_error(const StringSource& in) { return in.at < in.bytes.size() ? 0 : in.failure; }
inline void give_back(StringSource& in, std::size_t held) {
  if (in.failure == 0) in.at -= held < in.at ? held : in.at;
}
// What the reader has not used: the current byte and all after it.
inline std::string_view unread(const StringSource& in) { return in.bytes.substr(in.at); }

}  // namespace sudoku

#endif  // SUDOKU_IO_STRING_IO_H_
