// Strings as a byte source and a byte sink: what the page reads the matrix from, what the
// transcription's output is printed into, and what the tests run the programs on.
#ifndef SUDOKU_IO_STRING_IO_H_
#define SUDOKU_IO_STRING_IO_H_

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

#include "io/byte_io.h"

namespace sudoku {

// Reads the bytes of a string that outlives it; what was given back is read again.
class StringSource final : public ByteSource {
 public:
  explicit StringSource(std::string_view bytes) : bytes_(bytes) {}
  int peek() override;
  int advance() override;
  int error() const override { return 0; }
  void give_back(std::size_t held) override { at_ -= held < at_ ? held : at_; }
  // What the reader has not used: the current byte and all after it.
  std::string_view unread() const { return bytes_.substr(at_); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Collects what is written. With a `capacity`, a write that would pass it is refused, as a full
// disk refuses it, and so is every write after; the refusal's error number is `full_error`.
class StringSink final : public ByteSink {
 public:
  std::string text;
  std::size_t capacity = std::string::npos;
  int full_error = ENOSPC;

  bool write(std::string_view bytes) override;
  bool good() const override { return !failed_; }
  int error() const override { return failed_ ? full_error : 0; }

 private:
  bool failed_ = false;
};

}  // namespace sudoku

#endif  // SUDOKU_IO_STRING_IO_H_
