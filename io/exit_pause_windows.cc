// The pause at the end of a run on the Windows console: the facts of the console gathered for
// waits_before_exit, the request for Enter, and the wait.
#include <unistd.h>
#include <windows.h>

#include "io/exit_pause.h"
#include "io/windows_write.h"

namespace sudoku {

namespace {

// "按回车键退出…" (press Enter to leave)
constexpr char kPauseTextGbk[] = "\xB0\xB4\xBB\xD8\xB3\xB5\xBC\xFC\xCD\xCB\xB3\xF6\xA1\xAD\n";
constexpr char kPauseTextUtf8[] =
    "\xE6\x8C\x89\xE5\x9B\x9E\xE8\xBD\xA6\xE9\x94\xAE\xE9\x80\x80\xE5\x87\xBA\xE2\x80\xA6\n";

bool console_handle(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

void end_console_run(TextEncoding encoding) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD processes[2] = {};
  ConsoleSituation situation;
  situation.processes = GetConsoleProcessList(processes, 2);
  situation.input_is_console = console_handle(input);
  situation.output_is_console = console_handle(GetStdHandle(STD_OUTPUT_HANDLE));
  situation.has_window = GetConsoleWindow() != nullptr;
  if (!waits_before_exit(situation)) return;
  const char* pause_text = encoding == TextEncoding::kUtf8 ? kPauseTextUtf8 : kPauseTextGbk;
  if (write_windows_text(STDOUT_FILENO, pause_text, encoding) != 0) return;
  // The Enter that ended the matrix, and anything typed after it, must not end the wait.
  FlushConsoleInputBuffer(input);
  char line[256];
  DWORD count = 0;
  while (ReadFile(input, line, sizeof line, &count, nullptr) && count > 0) {
    for (DWORD i = 0; i < count; ++i) {
      if (line[i] == '\n') return;
    }
  }
}

}  // namespace sudoku
