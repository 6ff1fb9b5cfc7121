// The one two-way guess after the deterministic pass, and the random result it may print.
#include "console/trial_stage.h"

#include "console/print_grid.h"
#include "console/texts.h"

void run_pass(CandidateCube& cube, Grid& grid) {
  for (int sweep = 0; sweep < kSweepsPerPass; ++sweep) propagate(cube, grid);
}

void run_trial_stage(std::ostream& out, CandidateCube& main_cube, Grid& main_grid,
                     CandidateCube& trial_cube, Grid& trial_grid) {
  copy_board(main_cube, main_grid, trial_cube, trial_grid);
  place_trial_value(trial_cube, trial_grid, TrialPick::Larger);
  run_pass(trial_cube, trial_grid);
  if (is_consistent(trial_grid)) {
    print_result_block(out, kRandomHeading, trial_grid);
    return;
  }
  place_trial_value(main_cube, main_grid, TrialPick::Smaller);
  run_pass(main_cube, main_grid);
  if (is_consistent(main_grid)) print_result_block(out, kRandomHeading, main_grid);
}
