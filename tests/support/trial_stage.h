// The trial stage alone on integer boards: the tests' way to run the guess on a board that they
// set up by hand, which no program does.
#ifndef SUDOKU_TESTS_SUPPORT_TRIAL_STAGE_H_
#define SUDOKU_TESTS_SUPPORT_TRIAL_STAGE_H_

#include "console/watched_schedule.h"
#include "engine/board.h"
#include "engine/mask_board.h"

namespace sudoku {

// The trial stage on the main board as a pass left it: the larger candidate of the first
// two-candidate cell on the trial board, and if that ends in a repeated digit, the smaller one on
// the main board itself. Returns which grid is the random result.
inline RandomBoard run_trials(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                              Grid& trial_grid) {
  MaskBoard main_board, trial_board;
  read_board(main_cube, main_grid, main_board);
  Unwatched watcher;
  const RandomBoard random = run_trial_stage(main_board, trial_board, nullptr, watcher);
  write_board(main_board, main_cube, main_grid);
  write_board(trial_board, trial_cube, trial_grid);
  return random;
}

}  // namespace sudoku

#endif  // SUDOKU_TESTS_SUPPORT_TRIAL_STAGE_H_
