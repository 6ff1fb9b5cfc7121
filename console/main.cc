// The program's entry point: the two boards live here for the whole run. Built once for each
// encoding, the one that SUDOKU_PROGRAM_ENCODING names (console/CMakeLists.txt).
#include <unistd.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "command_names.h"
#include "console/dialogue.h"
#include "console/texts.h"
#include "engine/board.h"
#include "io/encoding.h"
#include "io/exit_pause.h"
#include "io/fd_io.h"
#include "io/language.h"
#include "io/standard_descriptors.h"
#include "io/terminal.h"

namespace sudoku {

namespace {

constexpr TextEncoding kEncoding = TextEncoding::SUDOKU_PROGRAM_ENCODING;

}  // namespace

int run_program(int argc, char** /*argv*/) {
  const StandardDescriptors standard = hold_standard_descriptors();
#if defined(_WIN32)
  // The input is read as bytes, so that a regular file's offset can be set back exactly; the
  // output's line ends become CR LF on the way out (io/windows_write.h).
  _setmode(STDIN_FILENO, _O_BINARY);
#endif
  FdSource in{standard.input};
  ByteSink out = descriptor_sink(standard.output, kEncoding);
  ByteSink err = descriptor_sink(STDERR_FILENO, kEncoding);
  // Arguments are ignored; someone who typed them at a terminal is told so, not left waiting.
  // The program's own language, which no option changes.
  const Texts& texts = texts_for(kEncoding, Language::kChinese);
  if (argc > 1 && is_terminal(STDIN_FILENO)) {
    write_arguments_note(err, texts, SUDOKU_COMMAND, SUDOKU_SOURCE_MANUAL);
  }
  CandidateCube a;  // the main board's cube
  Grid b;           // the main board's grid, filled from the input
  CandidateCube c;  // the trial board's cube
  Grid d;           // the trial board's grid
  const int status = run_dialogue(in, out, err, texts, a, b, c, d);
  // Lines pasted after a refused one would otherwise run as shell commands.
  if (status == kExitBadInput) discard_type_ahead(STDIN_FILENO);
  end_console_run(kEncoding);
  return status;
}

}  // namespace sudoku

int main(int argc, char** argv) { return sudoku::run_program(argc, argv); }
