// Descriptors read and written on POSIX: resumed after a signal, waited for with poll(2) when
// non-blocking.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "io/fd_io.h"

namespace sudoku {

namespace {

// After a call failed with `error`: true when it is worth trying again, once the descriptor is
// ready where it is a non-blocking one.
bool retry_after(int fd, int error, bool writing) {
  if (error == EINTR) return true;
  if (error != EAGAIN && error != EWOULDBLOCK) return false;
  pollfd ready{fd, static_cast<short>(writing ? POLLOUT : POLLIN), 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// A descriptor that is open, but not for this direction, fails as one that is not open at all:
// tell the two apart.
int direction_error(int fd, int error, IoError wrong_direction) {
  if (error == EBADF && ::fcntl(fd, F_GETFL) >= 0) return wrong_direction;
  return error;
}

}  // namespace

long read_fd(int fd, void* buffer, std::size_t size, int& error) {
  for (;;) {
    const auto count = ::read(fd, buffer, size);
    if (count >= 0) return static_cast<long>(count);
    const int failure = errno;
    if (!retry_after(fd, failure, false)) {
      error = direction_error(fd, failure, kNotOpenForReading);
      return -1;
    }
  }
}

bool write_fd(int fd, std::string_view bytes, TextEncoding /*encoding*/, int& error) {
  while (!bytes.empty()) {
    const auto count = ::write(fd, bytes.data(), bytes.size());
    if (count >= 0) {
      bytes.remove_prefix(std::min(static_cast<std::size_t>(count), bytes.size()));
      continue;
    }
    const int failure = errno;
    if (!retry_after(fd, failure, true)) {
      error = direction_error(fd, failure, kNotOpenForWriting);
      return false;
    }
  }
  return true;
}

// The limit that fs.pipe-max-size sets for a user, 1 MiB unless changed; the buffer is asked for
// that size and taken as the system gives it.
constexpr int kWidePipeBytes = 1 << 20;

void widen_pipe(int fd) {
#if defined(F_SETPIPE_SZ)
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode)) {
    static_cast<void>(::fcntl(fd, F_SETPIPE_SZ, kWidePipeBytes));
  }
#else
  static_cast<void>(fd);
#endif
}

}  // namespace sudoku
