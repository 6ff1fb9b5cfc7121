// The pause at the end of a run on Windows: whether the run waits for Enter before it ends, only
// when nobody could read its output otherwise, and the wait itself. Elsewhere a run never waits.
#ifndef SUDOKU_IO_EXIT_PAUSE_H_
#define SUDOKU_IO_EXIT_PAUSE_H_

#include "io/encoding.h"

namespace sudoku {

// What a Windows program can tell of the console it runs in.
struct ConsoleSituation {
  unsigned long processes = 0;  // attached to the console, the program included; 0 without one
  bool input_is_console = false;
  bool output_is_console = false;
  bool has_window = false;  // a console started without a window is seen by nobody
};

// A console that holds no process but the program was made for it, as when the program is
// started from Explorer, and it closes as the program ends. Only then, and only when both input
// and output are that console and someone can see it, does the run wait. In a console that the
// user opened, or with input or output redirected, the run ends as it always does.
inline bool waits_before_exit(const ConsoleSituation& situation) {
  return situation.processes == 1 && situation.input_is_console && situation.output_is_console &&
         situation.has_window;
}

#if defined(_WIN32)

// Last in main: when the program's console was made for it alone, asks for Enter on standard
// output in the program's `encoding`, discards what was typed ahead, and waits for Enter.
void end_console_run(TextEncoding encoding);

#else

inline void end_console_run(TextEncoding /*encoding*/) {}

#endif

}  // namespace sudoku

#endif  // SUDOKU_IO_EXIT_PAUSE_H_
