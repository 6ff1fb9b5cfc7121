// The program's fixed schedule, in one place.
#include "console/schedule.h"

void run_deterministic_pass(CandidateCube& main_cube, Grid& main_grid) {
  run_pass(main_cube, main_grid);
}

void run_trials(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                Grid& trial_grid, RandomBoard& random) {
  copy_board(main_cube, main_grid, trial_cube, trial_grid);
  place_trial_value(trial_cube, trial_grid, TrialPick::Larger);
  run_pass(trial_cube, trial_grid);
  if (is_consistent(trial_grid)) {
    random = RandomBoard::kTrial;
    return;
  }
  // The trial board is not used again: the smaller candidate goes onto the main board itself.
  place_trial_value(main_cube, main_grid, TrialPick::Smaller);
  run_pass(main_cube, main_grid);
  random = is_consistent(main_grid) ? RandomBoard::kMain : RandomBoard::kNone;
}

void run_schedule(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                  Grid& trial_grid, Grid& deterministic, RandomBoard& random) {
  init_cube(main_cube);
  run_deterministic_pass(main_cube, main_grid);
  deterministic = main_grid;
  run_trials(main_cube, main_grid, trial_cube, trial_grid, random);
}
