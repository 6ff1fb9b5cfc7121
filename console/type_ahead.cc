// Standard input as a terminal, on POSIX termios or the Windows console.
#include "console/type_ahead.h"

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

bool is_terminal(int fd) {
#if defined(_WIN32)
  return _isatty(fd) != 0;
#else
  return ::isatty(fd) != 0;
#endif
}

void discard_type_ahead(int fd) {
  if (!is_terminal(fd)) return;
#if defined(_WIN32)
  const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (console != INVALID_HANDLE_VALUE) FlushConsoleInputBuffer(console);
#else
  ::tcflush(fd, TCIFLUSH);
#endif
}
