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

// The trial stage on masks; `main_end` says how the pass that left the main board ended, where
// it is known. Each pass is checked on the tallies it ends with, as is_consistent would check
// its grid. A board whose pass settled, and on which the guess writes nothing (no cell has two
// candidates), would come through a whole trial pass as it is: its check is the one its own pass
// ended with.
void run_mask_trials(MaskBoard& main_board, MaskBoard& trial_board, const PassEnd* main_end,
                     RandomBoard& random) {
  copy_board(main_board, trial_board);
  const bool guessed = place_trial_value(trial_board, TrialPick::Larger);
  const bool unchanged = !guessed && main_end != nullptr && main_end->settled;
  if ((unchanged ? *main_end : run_checked_pass(trial_board)).consistent) {
    random = RandomBoard::kTrial;
    return;
  }
  // The trial board is not used again: the smaller candidate goes onto the main board itself.
  place_trial_value(main_board, TrialPick::Smaller);
  const bool consistent = (unchanged ? *main_end : run_checked_pass(main_board)).consistent;
  random = consistent ? RandomBoard::kMain : RandomBoard::kNone;
}

}  // namespace

void run_deterministic_pass(MaskBoard& main_board) { run_pass(main_board); }

void run_deterministic_pass(CandidateCube& main_cube, Grid& main_grid) {
  run_pass(main_cube, main_grid);
}

void run_trials(MaskBoard& main_board, MaskBoard& trial_board, RandomBoard& random) {
  run_mask_trials(main_board, trial_board, nullptr, random);
}

void run_trials(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                Grid& trial_grid, RandomBoard& random, ScheduleTrace* trace) {
  if (trace != nullptr) {
    run_traced_trials(main_cube, main_grid, trial_cube, trial_grid, random, *trace);
    return;
  }
  MaskBoard main_board, trial_board;
  read_board(main_cube, main_grid, main_board);
  run_trials(main_board, trial_board, random);
  write_board(main_board, main_cube, main_grid);
  write_board(trial_board, trial_cube, trial_grid);
}

void run_schedule(const Grid& puzzle, MaskBoard& main_board, MaskBoard& trial_board,
                  Grid& deterministic, RandomBoard& random) {
  init_board(puzzle, main_board);
  const PassEnd end = run_checked_pass(main_board);  // the deterministic pass
  deterministic = main_board.grid;
  run_mask_trials(main_board, trial_board, &end, random);
}

void run_schedule(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                  Grid& trial_grid, Grid& deterministic, RandomBoard& random,
                  ScheduleTrace* trace) {
  if (trace != nullptr) {
    init_cube(main_cube);
    run_traced_pass(main_cube, main_grid, trace->deterministic);
    deterministic = main_grid;
    run_trials(main_cube, main_grid, trial_cube, trial_grid, random, trace);
    return;
  }
  MaskBoard main_board, trial_board;
  run_schedule(main_grid, main_board, trial_board, deterministic, random);
  write_board(main_board, main_cube, main_grid);
  write_board(trial_board, trial_cube, trial_grid);
}
