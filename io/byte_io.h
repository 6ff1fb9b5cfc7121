// Where a program writes its bytes, and the end-of-input mark every byte source shares. A source
// is a plain record of its own kind (fd_io.h, string_io.h, utf16.h) with the free functions
// peek, advance, read_error and give_back, so that a reader takes the kind as a template
// parameter and reads a byte with no call through a pointer. The programs stay free of
// iostreams, whose start-up would cost more than the whole solve.
#ifndef SUDOKU_IO_BYTE_IO_H_
#define SUDOKU_IO_BYTE_IO_H_

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

#include "io/encoding.h"

namespace sudoku {

// What a source returns past its last byte, or once a read has failed.
constexpr int kEndOfInput = -1;

// Bytes out, written per line and not per byte, so one record serves both kinds: a descriptor,
// written at once so that a reader never waits for what is held back, or a string that collects
// them, for the page and the tests. With a `capacity`, a write that would pass it is refused,
// as a full disk refuses it, and so is every write after; the refusal's error number is
// `full_error`.
struct ByteSink {
  bool to_descriptor = false;  // else it collects what is written in `text`
  int fd = -1;                 // which may be a closed one, whose writes fail
  // What the text is in; only a Windows console needs to know it (windows_write.h).
  TextEncoding encoding = TextEncoding::kUtf8;
  std::string text;
  std::size_t capacity = std::string::npos;
  int full_error = ENOSPC;
  bool failed = false;
  int failure = 0;  // the failed write's error number, 0 when it is not known
};

// A sink on descriptor `fd`, for text in `encoding`.
inline ByteSink descriptor_sink(int fd, TextEncoding encoding) {
  ByteSink sink;
  sink.to_descriptor = true;
  sink.fd = fd;
  sink.encoding = encoding;
  return sink;
}

// Writes `bytes`: false once any write has failed; writes after that are dropped.
bool write_bytes(ByteSink& sink, std::string_view bytes);
inline bool is_good(const ByteSink& sink) { return !sink.failed; }
// The error number of the write that failed, or 0 when there is none or it is not known.
inline int write_error(const ByteSink& sink) { return sink.failed ? sink.failure : 0; }

// `text` and a line end, in one write.
bool write_line(ByteSink& sink, std::string_view text);

}  // namespace sudoku

#endif  // SUDOKU_IO_BYTE_IO_H_
