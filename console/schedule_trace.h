// A record of what the schedule did, for the people who learn from it: every sweep of every pass
// (engine/pass_trace.h), the guess and its outcome. Plain data, the schedule's watcher
// (watched_schedule.h) when a caller asks for it.
#ifndef SUDOKU_CONSOLE_SCHEDULE_TRACE_H_
#define SUDOKU_CONSOLE_SCHEDULE_TRACE_H_

#include <cstdint>

#include "console/schedule_result.h"
#include "engine/board.h"
#include "engine/mask_board.h"
#include "engine/pass_trace.h"
#include "engine/units.h"

namespace sudoku {

// The guess: the first cell with exactly two candidates in the cube the deterministic pass left.
// `held` is the digit the grid already holds there (placed in the pass's last sweep, whose
// candidates the cube still lists), or 0 for an empty cell.
struct TrialTrace {
  bool found;
  std::int8_t row;
  std::int8_t column;
  std::int8_t smaller;
  std::int8_t larger;
  std::int8_t held;
};

// Whether a trial pass ended free of repeated digits, and if not, the repeat that the
// consistency check meets first.
struct TrialOutcome {
  bool consistent;
  RepeatedDigit repeat;
};

struct ScheduleTrace {
  PassTrace deterministic;
  TrialTrace trial;
  PassTrace larger;  // on the trial board, a copy of the main board
  TrialOutcome larger_outcome;
  PassTrace smaller;  // on the main board, only when the larger candidate failed
  TrialOutcome smaller_outcome;
  RandomBoard random;
};

// The whole schedule on the puzzle, as run_schedule (schedule.h) runs it, written into `trace`;
// the boards end exactly as without.
ScheduleResult run_schedule(const Grid& puzzle, MaskBoard& main_board, MaskBoard& trial_board,
                            ScheduleTrace& trace);
// The same on integer boards, with the puzzle in `main_grid`.
ScheduleResult run_schedule(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                            Grid& trial_grid, ScheduleTrace& trace);

// The trace as the schedule's watcher: every pass, the guess, each trial's outcome and the random
// result go into it.
void watch_pass(MaskBoard& board, PassKind kind, ScheduleTrace& trace, PassEnd& end);
void watch_unchanged_pass(PassKind kind, ScheduleTrace& trace);
void watch_trial_cell(const MaskBoard& main_board, ScheduleTrace& trace);
void watch_outcome(PassKind kind, const PassEnd& end, const Grid& grid, ScheduleTrace& trace);
void watch_random(RandomBoard random, ScheduleTrace& trace);

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_SCHEDULE_TRACE_H_
