// The decision to wait before the run ends, apart from the system calls that gather its facts.
#include "io/exit_pause.h"

namespace sudoku {

bool waits_before_exit(const ConsoleSituation& situation) {
  return situation.processes == 1 && situation.input_is_console && situation.output_is_console &&
         situation.has_window;
}

}  // namespace sudoku
