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
struct FdSource {
  int fd = 0;
  bool ended = false;
  int error = 0;
  std::size_t next = 0;
  std::size_t end = 0;     // the bytes of the block that are input
  std::size_t filled = 0;  // the bytes of the block that were read
#if defined(_WIN32)
  bool line_start = true;  // for the Ctrl+Z that ends the input
#endif
  unsigned char buffer[4096] = {};
};

// Reads the next block: its first byte, or kEndOfInput.
int refill(FdSource& in);

// The current byte, or kEndOfInput; reading it again gives it again.
inline int peek(FdSource& in) { return in.next < in.end ? in.buffer[in.next] : refill(in); }
// Moves past the current byte and returns the next one.
inline int advance(FdSource& in) {
  if (in.next < in.end) ++in.next;
  return peek(in);
}
// The error number of the read that failed, or 0 when the input simply ended.
inline int read_error(const FdSource& in) { return in.error; }
// The reader is done: the current byte is the first it did not use, and it holds `held` bytes
// before that one which it took but did not use either. Seeks back over all of them when the
// input is a regular file, so that another program can read them; a pipe or a terminal cannot
// take bytes back.
void give_back(FdSource& in, std::size_t held);

}  // namespace sudoku

#endif  // SUDOKU_IO_FD_IO_H_
