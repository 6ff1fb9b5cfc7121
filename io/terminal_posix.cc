// The terminal on POSIX termios.
#include <termios.h>
#include <unistd.h>

#include "io/terminal.h"

namespace sudoku {

bool is_terminal(int fd) { return ::isatty(fd) != 0; }

void discard_type_ahead(int fd) {
  if (is_terminal(fd)) ::tcflush(fd, TCIFLUSH);
}

}  // namespace sudoku
