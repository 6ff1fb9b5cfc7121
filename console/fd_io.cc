// Standard input and output on plain system calls.
#include "console/fd_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if !defined(_WIN32)
#include <poll.h>
#endif

#include <algorithm>
#include <cerrno>

#if defined(_WIN32)
#include "console/windows_console.h"
#endif

namespace {

#if defined(_WIN32)
constexpr unsigned char kCtrlZ = 0x1A;
#endif

// After a call failed with `error`: true when it is worth trying again, once the descriptor is
// ready where it is a non-blocking one.
bool try_again(int fd, int error, bool writing) {
  if (error == EINTR) return true;
#if defined(_WIN32)
  (void)fd;
  (void)writing;
  return false;
#else
  if (error != EAGAIN && error != EWOULDBLOCK) return false;
  pollfd ready{fd, static_cast<short>(writing ? POLLOUT : POLLIN), 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
#endif
}

// A descriptor that is open, but not for this direction, fails as one that is not open at all:
// tell the two apart.
int named_error(int fd, int error, int wrong_direction) {
#if defined(_WIN32)
  (void)fd;
  (void)wrong_direction;
#else
  if (error == EBADF && ::fcntl(fd, F_GETFL) >= 0) return wrong_direction;
#endif
  return error;
}

}  // namespace

long read_fd(int fd, void* buffer, std::size_t size, int& error) {
  for (;;) {
    const auto count = ::read(fd, buffer, static_cast<unsigned>(size));
    if (count >= 0) return static_cast<long>(count);
    const int failure = errno;
    if (!try_again(fd, failure, false)) {
      error = named_error(fd, failure, kNotOpenForReading);
      return -1;
    }
  }
}

bool write_fd(int fd, std::string_view bytes, int& error) {
#if defined(_WIN32)
  // Past the C runtime, which would convert the text on a console.
  const int failure = write_standard(fd, bytes);
  if (failure != 0) error = failure;
  return failure == 0;
#else
  while (!bytes.empty()) {
    const auto count = ::write(fd, bytes.data(), static_cast<unsigned>(bytes.size()));
    if (count >= 0) {
      bytes.remove_prefix(std::min(static_cast<std::size_t>(count), bytes.size()));
      continue;
    }
    const int failure = errno;
    if (!try_again(fd, failure, true)) {
      error = named_error(fd, failure, kNotOpenForWriting);
      return false;
    }
  }
  return true;
#endif
}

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
  return write_fd(fd_, bytes, error_);
}
