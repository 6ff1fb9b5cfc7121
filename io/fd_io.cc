// File descriptors as a byte source and a byte sink, on read_fd and write_fd.
#include "io/fd_io.h"

#include <sys/stat.h>
#include <unistd.h>

namespace sudoku {

namespace {

#if defined(_WIN32)
constexpr unsigned char kCtrlZ = 0x1A;
#endif

}  // namespace

int FdSource::refill() {
  if (ended_) return kEndOfInput;
  const long count = read_fd(fd_, buffer_, sizeof buffer_, error_);
  if (count <= 0) {
    ended_ = true;  // once ended, a terminal is not asked again
    next_ = end_ = filled_ = 0;
    return kEndOfInput;
  }
  next_ = 0;
  end_ = filled_ = static_cast<std::size_t>(count);
#if defined(_WIN32)
  for (std::size_t i = 0; i < filled_; ++i) {
    if (buffer_[i] == kCtrlZ && line_start_) {
      end_ = i;
      ended_ = true;
      break;
    }
    line_start_ = buffer_[i] == '\n';
  }
  if (end_ == 0) return kEndOfInput;
#endif
  return buffer_[0];
}

void FdSource::give_back(std::size_t held) {
  const std::size_t unused = held + (filled_ - next_);
  struct stat status {};
  if (unused == 0 || ::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) return;
  if (::lseek(fd_, -static_cast<off_t>(unused), SEEK_CUR) >= 0) next_ = end_ = filled_ = 0;
}

bool FdSink::write(std::string_view bytes) {
  if (error_ != 0) return false;
  return write_fd(fd_, bytes, encoding_, error_);
}

}  // namespace sudoku
