// The one two-way guess after the deterministic pass, and the random result it may print.
#ifndef SUDOKU_CONSOLE_TRIAL_STAGE_H_
#define SUDOKU_CONSOLE_TRIAL_STAGE_H_

#include <ostream>

#include "engine/board.h"

// Runs the pass of kSweepsPerPass sweeps on a board.
void run_pass(CandidateCube& cube, Grid& grid);

// Tries the larger candidate on a copy of the main board, and if that ends in a repeated digit,
// the smaller one on the main board itself; prints the first attempt that ends free of repeats.
void run_trial_stage(std::ostream& out, CandidateCube& main_cube, Grid& main_grid,
                     CandidateCube& trial_cube, Grid& trial_grid);

#endif  // SUDOKU_CONSOLE_TRIAL_STAGE_H_
