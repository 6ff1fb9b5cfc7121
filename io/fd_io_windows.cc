// Descriptors read and written on Windows: reads through the C runtime, resumed after a signal;
// writes past it, through windows_write.h, which would otherwise convert the text on a console.
#include <unistd.h>

#include <cerrno>

#include "io/fd_io.h"
#include "io/windows_write.h"

namespace sudoku {

long read_fd(int fd, void* buffer, std::size_t size, int& error) {
  for (;;) {
    const auto count = ::read(fd, buffer, static_cast<unsigned>(size));
    if (count >= 0) return static_cast<long>(count);
    const int failure = errno;
    if (failure != EINTR) {
      error = failure;
      return -1;
    }
  }
}

bool write_fd(int fd, std::string_view bytes, TextEncoding encoding, int& error) {
  const int failure = write_windows_text(fd, bytes, encoding);
  if (failure != 0) error = failure;
  return failure == 0;
}

// A pipe's buffer is set by whoever makes the pipe.
void widen_pipe(int /*fd*/) {}

}  // namespace sudoku
