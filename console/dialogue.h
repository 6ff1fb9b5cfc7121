// One whole run of the program: prompt, matrix, deterministic pass and its result, then the trial
// stage; and the steps of it that sudoku-explain shares.
#ifndef SUDOKU_CONSOLE_DIALOGUE_H_
#define SUDOKU_CONSOLE_DIALOGUE_H_

#include <string_view>

#include "console/texts.h"
#include "engine/board.h"
#include "io/byte_io.h"

namespace sudoku {

constexpr int kExitSuccess = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitOutputFailed = 2;

// Uses the caller's two boards and returns the exit status; speaks in `texts`, the program's own
// language in its encoding, and reads full-width input in that encoding. A bad matrix leaves the
// prompt as the only output and one message on `err`; output that could not be written is reported
// on `err` too, so that neither looks like success. Built for the byte sources FdSource and
// StringSource.
template <typename Source>
int run_dialogue(Source& in, ByteSink& out, ByteSink& err, const Texts& texts,
                 CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                 Grid& trial_grid);

// Reads the initial matrix into `grid`. For a matrix that cannot be read, says why on `err` and
// returns false. Givens that repeat a digit are taken as they are, with a warning on `err` that
// says why no random result may follow.
template <typename Source>
bool read_initial_matrix(Source& in, ByteSink& err, const Texts& texts, Grid& grid);

// Says on `err` that standard output could not be written, and why where the sink knows;
// returns kExitOutputFailed.
int report_output_failure(ByteSink& err, const ByteSink& out, const Texts& texts);

// The note for a user who gave arguments at a terminal: the program takes none and reads the
// matrix from standard input; it points to the explaining program and the manual page under the
// name `command` the commands are installed under, and, where `source_manual` names the page in
// the source tree of a build from source, to that page on a line of its own.
void write_arguments_note(ByteSink& err, const Texts& texts, std::string_view command,
                          std::string_view source_manual = {});

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_DIALOGUE_H_
