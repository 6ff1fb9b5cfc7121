// File descriptors as a byte source, on read_fd.
#include "io/fd_io.h"

#include <sys/stat.h>
#include <unistd.h>

namespace sudoku {

namespace {

#if defined(_WIN32)
constexpr unsigned char kCtrlZ = 0x1A;
#endif

}  // namespace

int refill(FdSource& in) {
  if (in.ended) return kEndOfInput;
  const long count = read_fd(in.fd, in.buffer, sizeof in.buffer, in.error);
  if (count <= 0) {
    in.ended = true;  // once ended, a terminal is not asked again
    in.next = in.end = in.filled = 0;
    return kEndOfInput;
  }
  in.next = 0;
  in.end = in.filled = static_cast<std::size_t>(count);
#if defined(_WIN32)
  for (std::size_t i = 0; i < in.filled; ++i) {
    if (in.buffer[i] == kCtrlZ && in.line_start) {
      in.end = i;
      in.ended = true;
      break;
    }
    in.line_start = in.buffer[i] == '\n';
  }
  if (in.end == 0) return kEndOfInput;
#endif
  return in.buffer[0];
}

void give_back(FdSource& in, std::size_t held) {
  const std::size_t unused = held + (in.filled - in.next);
  struct stat status {};
  if (unused == 0 || ::fstat(in.fd, &status) != 0 || !S_ISREG(status.st_mode)) return;
  if (::lseek(in.fd, -static_cast<off_t>(unused), SEEK_CUR) >= 0) in.next = in.end = in.filled = 0;
}

}  // namespace sudoku
