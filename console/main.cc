// The program's entry point: the two boards live here for the whole run.
#include <unistd.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "console/dialogue.h"
#include "console/fd_io.h"
#include "engine/board.h"

int main() {
#if defined(_WIN32)
  // The input is read as bytes, so that a regular file's offset can be set back exactly; the
  // output stays in text mode, which ends every line with CR LF.
  _setmode(STDIN_FILENO, _O_BINARY);
#endif
  FdSource in(STDIN_FILENO);
  FdSink out(STDOUT_FILENO);
  FdSink err(STDERR_FILENO);
  CandidateCube a;  // the main board's cube
  Grid b;           // the main board's grid, filled from the input
  CandidateCube c;  // the trial board's cube
  Grid d;           // the trial board's grid
  return run_dialogue(in, out, err, a, b, c, d);
}
