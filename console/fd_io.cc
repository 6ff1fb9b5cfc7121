// Standard input and output on plain system calls.
#include "console/fd_io.h"

#include <unistd.h>

#include <cerrno>

int FdSource::refill() {
  if (ended_) return kEndOfInput;
  for (;;) {
    const ssize_t count = ::read(fd_, buffer_, sizeof buffer_);
    if (count > 0) {
      next_ = 0;
      end_ = static_cast<std::size_t>(count);
      return buffer_[0];
    }
    if (count < 0 && errno == EINTR) continue;
    ended_ = true;  // once ended, a terminal is not asked again
    return kEndOfInput;
  }
}

bool FdSink::write(std::string_view bytes) {
  while (!failed_ && !bytes.empty()) {
    const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
    if (count >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      failed_ = true;
    }
  }
  return !failed_;
}
