// The one two-way guess after the deterministic pass, and the random result it may print.
#ifndef SUDOKU_CONSOLE_TRIAL_STAGE_H_
#define SUDOKU_CONSOLE_TRIAL_STAGE_H_

#include "console/byte_io.h"
#include "engine/board.h"

// Tries the larger candidate on a copy of the main board, and if that ends in a repeated digit,
// the smaller one on the main board itself. Returns the grid of the first attempt that ends free
// of repeats, or nullptr when both fail.
const Grid* try_trials(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                       Grid& trial_grid);

// try_trials, then the random result block if there is one.
void run_trial_stage(ByteSink& out, CandidateCube& main_cube, Grid& main_grid,
                     CandidateCube& trial_cube, Grid& trial_grid);

#endif  // SUDOKU_CONSOLE_TRIAL_STAGE_H_
