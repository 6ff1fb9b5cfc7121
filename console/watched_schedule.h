// The program's fixed schedule, written once over a watcher chosen at compile time, as the sweep
// is: the deterministic pass on the main board, then the one two-way guess on a copy of it and,
// if that fails, on the main board itself. The programs run it unwatched (schedule.h); the
// explanation runs it with a trace (schedule_trace.h), and the boards end the same either way.
#ifndef SUDOKU_CONSOLE_WATCHED_SCHEDULE_H_
#define SUDOKU_CONSOLE_WATCHED_SCHEDULE_H_

#include "console/schedule_result.h"
#include "engine/board.h"
#include "engine/mask_board.h"

namespace sudoku {

// A watcher is a plain record with these free functions overloaded on its type:
//   void watch_pass(MaskBoard& board, PassKind kind, Watcher& watcher, PassEnd& end);
//     runs a pass of the schedule on the board, and says in `end` how it ended;
//   void watch_unchanged_pass(PassKind kind, Watcher& watcher);
//     a pass that the schedule knows to leave its board as it is, and does not run;
//   void watch_trial_cell(const MaskBoard& main_board, Watcher& watcher);
//     the main board as the guess finds it;
//   void watch_outcome(PassKind kind, const PassEnd& end, const Grid& grid, Watcher& watcher);
//     how a trial pass ended, with its grid;
//   void watch_random(RandomBoard random, Watcher& watcher);
//     which board holds the random result.

// The watcher of the programs, which look only at the boards.
struct Unwatched {};

inline void watch_pass(MaskBoard& board, PassKind /*kind*/, Unwatched& /*watcher*/, PassEnd& end) {
  run_checked_pass(board, end);
}
inline void watch_unchanged_pass(PassKind /*kind*/, Unwatched& /*watcher*/) {}
inline void watch_trial_cell(const MaskBoard& /*main_board*/, Unwatched& /*watcher*/) {}
inline void watch_outcome(PassKind /*kind*/, const PassEnd& /*end*/, const Grid& /*grid*/,
                          Unwatched& /*watcher*/) {}
inline void watch_random(RandomBoard /*random*/, Unwatched& /*watcher*/) {}

// The trial stage on the main board as the pass that `main_end` tells of left it, or, without
// `main_end`, as anything left it. Each pass is checked on the tallies it ends with, as
// is_consistent would check its grid. A board whose pass settled, and on which the guess writes
// nothing (no cell has two candidates), would come through a whole trial pass as it is, so that
// pass is not run: its check is the one the main pass ended with. Returns which grid is the
// random result.
template <typename Watcher>
RandomBoard run_trial_stage(MaskBoard& main_board, MaskBoard& trial_board, const PassEnd* main_end,
                            Watcher& watcher) {
  watch_trial_cell(main_board, watcher);
  copy_board(main_board, trial_board);
  TrialCell guess;
  place_trial_value(trial_board, TrialPick::Larger, guess);
  const bool guessed = guess.found;
  const bool unchanged = !guessed && main_end != nullptr && main_end->settled;
  const auto trial_pass = [&](MaskBoard& board, PassKind kind) {
    if (unchanged) {
      watch_unchanged_pass(kind, watcher);
      return *main_end;
    }
    PassEnd end;
    watch_pass(board, kind, watcher, end);
    return end;
  };
  const PassEnd larger_end = trial_pass(trial_board, PassKind::kLarger);
  watch_outcome(PassKind::kLarger, larger_end, trial_board.grid, watcher);
  RandomBoard random = RandomBoard::kTrial;
  if (!larger_end.consistent) {
    // The trial board is not used again: the smaller candidate goes onto the main board itself.
    place_trial_value(main_board, TrialPick::Smaller, guess);
    const PassEnd smaller_end = trial_pass(main_board, PassKind::kSmaller);
    watch_outcome(PassKind::kSmaller, smaller_end, main_board.grid, watcher);
    random = smaller_end.consistent ? RandomBoard::kMain : RandomBoard::kNone;
  }
  watch_random(random, watcher);
  return random;
}

// The whole schedule on the puzzle.
template <typename Watcher>
ScheduleResult run_watched_schedule(const Grid& puzzle, MaskBoard& main_board,
                                    MaskBoard& trial_board, Watcher& watcher) {
  init_board(puzzle, main_board);
  PassEnd end;
  watch_pass(main_board, PassKind::kDeterministic, watcher, end);
  ScheduleResult result;
  result.deterministic = main_board.grid;
  result.random = run_trial_stage(main_board, trial_board, &end, watcher);
  return result;
}

// The same on integer boards, with the puzzle in `main_grid`: the cubes are read into masks and
// written back.
template <typename Watcher>
ScheduleResult run_watched_schedule(CandidateCube& main_cube, Grid& main_grid,
                                    CandidateCube& trial_cube, Grid& trial_grid, Watcher& watcher) {
  MaskBoard main_board, trial_board;
  const ScheduleResult result = run_watched_schedule(main_grid, main_board, trial_board, watcher);
  write_board(main_board, main_cube, main_grid);
  write_board(trial_board, trial_cube, trial_grid);
  return result;
}

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_WATCHED_SCHEDULE_H_
