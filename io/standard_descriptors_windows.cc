// The standard descriptors held on Windows: the C library's descriptor is closed when it has no
// handle behind it, and the null device, opened while the lower ones are open, takes the lowest
// free number, which is the closed one.
#include <fcntl.h>
#include <io.h>

#include "io/standard_descriptors.h"

namespace sudoku {

StandardDescriptors hold_standard_descriptors() {
  bool closed[3] = {};
  for (int fd = 0; fd < 3; ++fd) {
    closed[fd] = _get_osfhandle(fd) == -1;
    if (!closed[fd]) continue;
    const int null = _open("NUL", _O_RDWR | _O_BINARY);
    if (null >= 0 && null != fd) {
      static_cast<void>(_dup2(null, fd));
      _close(null);
    }
  }
  return {closed[0] ? -1 : 0, closed[1] ? -1 : 1};
}

}  // namespace sudoku
