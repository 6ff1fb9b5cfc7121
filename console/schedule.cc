// The program's fixed schedule, written once.
#include "console/schedule.h"

#include <bit>

#include "console/schedule_trace.h"

namespace sudoku {

namespace {

// A pass of the schedule, written into `trace` where there is one.
PassEnd schedule_pass(MaskBoard& board, PassTrace* trace) {
  PassEnd end;
  if (trace == nullptr) {
    run_checked_pass(board, end);
    return end;
  }
  trace->ran = true;
  run_watched_pass(board, *trace, end);
  return end;
}

// How a trial pass ended, for the trace: the check is the pass's own, and only a grid that fails
// it is searched for the repeat to name.
TrialOutcome outcome_of(const PassEnd& end, const Grid& grid) {
  return end.consistent ? TrialOutcome{true, {}} : check_repeats(grid);
}

// The trial stage on the main board as the pass that `main_end` tells of left it. Each pass is
// checked on the tallies it ends with, as is_consistent would check its grid. Without a trace, a
// board whose pass settled, and on which the guess writes nothing (no cell has two candidates),
// would come through a whole trial pass as it is: its check is the one its own pass ended with.
RandomBoard run_trial_stage(MaskBoard& main_board, MaskBoard& trial_board, const PassEnd* main_end,
                            ScheduleTrace* trace) {
  if (trace != nullptr) {
    TrialCell cell;
    find_trial_cell(main_board, cell);
    const int larger = cell.found ? static_cast<int>(std::bit_width(0U + cell.candidates)) : 0;
    const int smaller = cell.found ? std::countr_zero(0U + cell.candidates) + 1 : 0;
    trace->trial = {
        cell.found,
        cell.row,
        cell.column,
        static_cast<std::int8_t>(smaller),
        static_cast<std::int8_t>(larger),
        static_cast<std::int8_t>(cell.found ? main_board.grid[cell.row][cell.column] : 0)};
    trace->smaller.ran = false;
    trace->smaller.settled_after = 0;
    trace->smaller_outcome = {true, {}};
  }
  copy_board(main_board, trial_board);
  TrialCell guess;
  place_trial_value(trial_board, TrialPick::Larger, guess);
  const bool guessed = guess.found;
  const bool unchanged = trace == nullptr && !guessed && main_end != nullptr && main_end->settled;
  const PassEnd larger_end =
      unchanged ? *main_end : schedule_pass(trial_board, trace ? &trace->larger : nullptr);
  RandomBoard random = RandomBoard::kTrial;
  if (trace != nullptr) trace->larger_outcome = outcome_of(larger_end, trial_board.grid);
  if (!larger_end.consistent) {
    // The trial board is not used again: the smaller candidate goes onto the main board itself.
    place_trial_value(main_board, TrialPick::Smaller, guess);
    const PassEnd smaller_end =
        unchanged ? *main_end : schedule_pass(main_board, trace ? &trace->smaller : nullptr);
    if (trace != nullptr) trace->smaller_outcome = outcome_of(smaller_end, main_board.grid);
    random = smaller_end.consistent ? RandomBoard::kMain : RandomBoard::kNone;
  }
  if (trace != nullptr) trace->random = random;
  return random;
}

}  // namespace

ScheduleResult run_schedule(const Grid& puzzle, MaskBoard& main_board, MaskBoard& trial_board,
                            ScheduleTrace* trace) {
  init_board(puzzle, main_board);
  const PassEnd end = schedule_pass(main_board, trace ? &trace->deterministic : nullptr);
  ScheduleResult result;
  result.deterministic = main_board.grid;
  result.random = run_trial_stage(main_board, trial_board, &end, trace);
  return result;
}

ScheduleResult run_schedule(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                            Grid& trial_grid, ScheduleTrace* trace) {
  MaskBoard main_board, trial_board;
  const ScheduleResult result = run_schedule(main_grid, main_board, trial_board, trace);
  write_board(main_board, main_cube, main_grid);
  write_board(trial_board, trial_cube, trial_grid);
  return result;
}

RandomBoard run_trials(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                       Grid& trial_grid) {
  MaskBoard main_board, trial_board;
  read_board(main_cube, main_grid, main_board);
  const RandomBoard random = run_trial_stage(main_board, trial_board, nullptr, nullptr);
  write_board(main_board, main_cube, main_grid);
  write_board(trial_board, trial_cube, trial_grid);
  return random;
}

}  // namespace sudoku
