// The schedule written into its trace.
#include "console/schedule_trace.h"

#include <bit>

#include "console/watched_schedule.h"

namespace sudoku {

namespace {

PassTrace& pass_of(ScheduleTrace& trace, PassKind kind) {
  switch (kind) {
    case PassKind::kLarger:
      return trace.larger;
    case PassKind::kSmaller:
      return trace.smaller;
    case PassKind::kDeterministic:
      break;
  }
  return trace.deterministic;
}

TrialOutcome& outcome_of(ScheduleTrace& trace, PassKind kind) {
  return kind == PassKind::kSmaller ? trace.smaller_outcome : trace.larger_outcome;
}

}  // namespace

void watch_pass(MaskBoard& board, PassKind kind, ScheduleTrace& trace, PassEnd& end) {
  PassTrace& pass = pass_of(trace, kind);
  pass.ran = true;
  run_watched_pass(board, pass, end);
}

// The pass would record no sweep, as none would change the board.
void watch_unchanged_pass(PassKind kind, ScheduleTrace& trace) {
  PassTrace& pass = pass_of(trace, kind);
  pass.ran = true;
  pass.settled_after = 0;
}

void watch_trial_cell(const MaskBoard& main_board, ScheduleTrace& trace) {
  TrialCell cell;
  find_trial_cell(main_board, cell);
  const int larger = cell.found ? static_cast<int>(std::bit_width(0U + cell.candidates)) : 0;
  const int smaller = cell.found ? std::countr_zero(0U + cell.candidates) + 1 : 0;
  trace.trial = {cell.found,
                 cell.row,
                 cell.column,
                 static_cast<std::int8_t>(smaller),
                 static_cast<std::int8_t>(larger),
                 static_cast<std::int8_t>(cell.found ? main_board.grid[cell.row][cell.column] : 0)};
  trace.smaller.ran = false;
  trace.smaller.settled_after = 0;
  trace.smaller_outcome = {true, {}};
}

// The check is the pass's own; only a grid that fails it is searched for the repeat to name.
void watch_outcome(PassKind kind, const PassEnd& end, const Grid& grid, ScheduleTrace& trace) {
  TrialOutcome& outcome = outcome_of(trace, kind);
  outcome = {true, {}};
  if (end.consistent) return;
  RepeatedDigits repeats;
  find_repeats(grid, repeats);
  const RepeatedDigit* first = first_in_check_order(repeats);
  outcome.consistent = first == nullptr;
  if (first != nullptr) outcome.repeat = *first;
}

void watch_random(RandomBoard random, ScheduleTrace& trace) { trace.random = random; }

ScheduleResult run_schedule(const Grid& puzzle, MaskBoard& main_board, MaskBoard& trial_board,
                            ScheduleTrace& trace) {
  return run_watched_schedule(puzzle, main_board, trial_board, trace);
}

ScheduleResult run_schedule(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                            Grid& trial_grid, ScheduleTrace& trace) {
  return run_watched_schedule(main_cube, main_grid, trial_cube, trial_grid, trace);
}

}  // namespace sudoku
