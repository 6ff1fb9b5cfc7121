// The standard descriptors held on POSIX: fcntl(2) tells a closed descriptor, and /dev/null,
// opened while the lower ones are open, takes the lowest free number, which is the closed one.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "io/standard_descriptors.h"

namespace sudoku {

StandardDescriptors hold_standard_descriptors() {
  bool closed[3] = {};
  for (int fd = 0; fd < 3; ++fd) {
    closed[fd] = ::fcntl(fd, F_GETFD) == -1 && errno == EBADF;
    if (!closed[fd]) continue;
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0 && null != fd) {
      // Not the number expected: moved there, so that the slot is held all the same.
      static_cast<void>(::dup2(null, fd));
      ::close(null);
    }
  }
  return {closed[0] ? -1 : 0, closed[1] ? -1 : 1};
}

}  // namespace sudoku
