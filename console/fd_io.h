// The program's standard input, output and error as byte source and sinks, on plain read(2) and
// write(2).
#ifndef SUDOKU_CONSOLE_FD_IO_H_
#define SUDOKU_CONSOLE_FD_IO_H_

#include <cstddef>
#include <string_view>

#include "console/byte_io.h"

// Reads a block at a time. An error reading counts as the end of the input.
class FdSource final : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  int peek() override { return next_ < end_ ? buffer_[next_] : refill(); }
  int advance() override {
    if (next_ < end_) ++next_;
    return peek();
  }

 private:
  int refill();

  int fd_;
  bool ended_ = false;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  unsigned char buffer_[4096] = {};
};

// Unbuffered: each write is one write(2), resumed after a signal or a partial write.
class FdSink final : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  bool write(std::string_view bytes) override;
  bool good() const override { return !failed_; }

 private:
  int fd_;
  bool failed_ = false;
};

#endif  // SUDOKU_CONSOLE_FD_IO_H_
