// The program's fixed schedule, in one place.
#include "console/schedule.h"

#include "console/schedule_trace.h"

namespace {

// The trial stage as run_trials runs it, each pass sweep by sweep, with the guess and the outcome
// written down.
void run_traced_trials(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                       Grid& trial_grid, RandomBoard& random, ScheduleTrace& trace) {
  trace.trial = find_trial(main_cube, main_grid);
  trace.smaller.ran = false;
  trace.smaller.settled_after = 0;
  trace.smaller_outcome = {true, {}};
  copy_board(main_cube, main_grid, trial_cube, trial_grid);
  place_trial_value(trial_cube, trial_grid, TrialPick::Larger);
  run_traced_pass(trial_cube, trial_grid, trace.larger);
  trace.larger_outcome = check_repeats(trial_grid);
  if (is_consistent(trial_grid)) {
    random = RandomBoard::kTrial;
  } else {
    place_trial_value(main_cube, main_grid, TrialPick::Smaller);
    run_traced_pass(main_cube, main_grid, trace.smaller);
    trace.smaller_outcome = check_repeats(main_grid);
    random = is_consistent(main_grid) ? RandomBoard::kMain : RandomBoard::kNone;
  }
  trace.random = random;
}

}  // namespace

void run_deterministic_pass(CandidateCube& main_cube, Grid& main_grid) {
  run_pass(main_cube, main_grid);
}

void run_trials(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                Grid& trial_grid, RandomBoard& random, ScheduleTrace* trace) {
  if (trace != nullptr) {
    run_traced_trials(main_cube, main_grid, trial_cube, trial_grid, random, *trace);
    return;
  }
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
                  Grid& trial_grid, Grid& deterministic, RandomBoard& random,
                  ScheduleTrace* trace) {
  init_cube(main_cube);
  if (trace != nullptr) {
    run_traced_pass(main_cube, main_grid, trace->deterministic);
  } else {
    run_deterministic_pass(main_cube, main_grid);
  }
  deterministic = main_grid;
  run_trials(main_cube, main_grid, trial_cube, trial_grid, random, trace);
}
