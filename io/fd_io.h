// The one reading and writing layer of every program: file descriptors as byte sources and
// sinks, on plain read(2) and write(2). A failure keeps the system's error number, or one of
// io_error.h for a descriptor open in the other direction.
#ifndef SUDOKU_IO_FD_IO_H_
#define SUDOKU_IO_FD_IO_H_

#include <cstddef>
#include <string_view>

#include "io/byte_io.h"
#include "io/encoding.h"
#include "io/io_error.h"

namespace sudoku {

// Up to `size` bytes from `fd`: their count, 0 at the end of the input, or -1 with the error
// number in `error`. A signal does not end it, and a non-blocking descriptor is waited for.
long read_fd(int fd, void* buffer, std::size_t size, int& error);

// All of `bytes` to `fd`, resumed after a signal or a partial write and waited for on a
// non-blocking descriptor: true, or false with the error number in `error`. The bytes are text
// in `encoding`, which only a Windows console needs to know (windows_write.h).
bool write_fd(int fd, std::string_view bytes, TextEncoding encoding, int& error);

// Asks for a larger buffer where `fd` reads a pipe, so that a writer that writes a little at a
// time (as gzip does, 32 KiB) need not wait for the reader after every write: on Linux up to the
// system's limit for a user, elsewhere nothing. Any other descriptor, or a refusal, is left as
// it is.
void widen_pipe(int fd);

// Reads a block at a time. A failed read ends the input and keeps its error number. On Windows,
// a Ctrl+Z at the start of a line ends the input too, as it does for any program there.
class FdSource final : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  int peek() override { return next_ < end_ ? buffer_[next_] : refill(); }
  int advance() override {
    if (next_ < end_) ++next_;
    return peek();
  }
  int error() const override { return error_; }
  // Seeks back over what was read ahead when the input is a regular file; a pipe or a terminal
  // cannot take bytes back.
  void give_back(std::size_t held) override;

 private:
  int refill();

  int fd_;
  bool ended_ = false;
  int error_ = 0;
  std::size_t next_ = 0;
  std::size_t end_ = 0;     // the bytes of the block that are input
  std::size_t filled_ = 0;  // the bytes of the block that were read
#if defined(_WIN32)
  bool line_start_ = true;  // for the Ctrl+Z that ends the input
#endif
  unsigned char buffer_[4096] = {};
};

// Unbuffered: each write goes out at once, through write_fd, as text in `encoding`.
class FdSink final : public ByteSink {
 public:
  FdSink(int fd, TextEncoding encoding) : fd_(fd), encoding_(encoding) {}
  bool write(std::string_view bytes) override;
  bool good() const override { return error_ == 0; }
  int error() const override { return error_; }

 private:
  int fd_;
  TextEncoding encoding_;
  int error_ = 0;
};

}  // namespace sudoku

#endif  // SUDOKU_IO_FD_IO_H_
