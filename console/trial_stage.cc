// The one two-way guess after the deterministic pass, and the random result it may print.
#include "console/trial_stage.h"

#include "console/print_grid.h"
#include "console/texts.h"

const Grid* try_trials(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                       Grid& trial_grid) {
  copy_board(main_cube, main_grid, trial_cube, trial_grid);
  place_trial_value(trial_cube, trial_grid, TrialPick::Larger);
  run_pass(trial_cube, trial_grid);
  if (is_consistent(trial_grid)) return &trial_grid;

  // The trial board is not used again: the smaller candidate goes onto the main board itself.
  place_trial_value(main_cube, main_grid, TrialPick::Smaller);
  run_pass(main_cube, main_grid);
  if (is_consistent(main_grid)) return &main_grid;
  return nullptr;
}

void run_trial_stage(ByteSink& out, CandidateCube& main_cube, Grid& main_grid,
                     CandidateCube& trial_cube, Grid& trial_grid) {
  const Grid* random = try_trials(main_cube, main_grid, trial_cube, trial_grid);
  if (random != nullptr) print_result_block(out, kRandomHeading, *random);
}
