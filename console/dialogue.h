// One whole run of the program: prompt, matrix, deterministic pass and its result, then the trial
// stage.
#ifndef SUDOKU_CONSOLE_DIALOGUE_H_
#define SUDOKU_CONSOLE_DIALOGUE_H_

#include "console/text_language.h"
#include "engine/board.h"
#include "io/byte_io.h"

constexpr int kExitSuccess = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitOutputFailed = 2;

// Uses the caller's two boards and returns the exit status. A bad matrix leaves the prompt as
// the only output and one message on `err`; output that could not be written is reported on
// `err` too, so that neither looks like success.
int run_dialogue(ByteSource& in, ByteSink& out, ByteSink& err, CandidateCube& main_cube,
                 Grid& main_grid, CandidateCube& trial_cube, Grid& trial_grid);

// Says on `err` that standard output could not be written, and why where the sink knows;
// returns kExitOutputFailed.
int report_output_failure(ByteSink& err, const ByteSink& out,
                          TextLanguage language = TextLanguage::kProgram);

// The note for a user who gave arguments at a terminal: the program takes none and reads the
// matrix from standard input.
void write_arguments_note(ByteSink& err, TextLanguage language = TextLanguage::kProgram);

#endif  // SUDOKU_CONSOLE_DIALOGUE_H_
