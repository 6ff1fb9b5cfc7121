// The terminal as the Windows console.
#include <io.h>
#include <windows.h>

#include "io/terminal.h"

namespace sudoku {

bool is_terminal(int fd) { return _isatty(fd) != 0; }

void discard_type_ahead(int fd) {
  if (!is_terminal(fd)) return;
  const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (console != INVALID_HANDLE_VALUE) FlushConsoleInputBuffer(console);
}

}  // namespace sudoku
