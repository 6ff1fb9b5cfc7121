// The program's fixed schedule, written once: the deterministic pass on the main board, then the
// one two-way guess on a copy of it and, if that fails, on the main board itself. It runs on
// boards of masks, with an optional watcher that writes down every pass; the form on integer
// cubes, for the console program's two boards, reads the cube into masks, runs the same schedule
// and writes the cubes back.
#ifndef SUDOKU_CONSOLE_SCHEDULE_H_
#define SUDOKU_CONSOLE_SCHEDULE_H_

#include "engine/board.h"
#include "engine/mask_board.h"

namespace sudoku {

// Which board's grid is the random result: the trial board (the larger candidate held), the main
// board (the smaller one held), or none (both ended with a repeated digit).
enum class RandomBoard { kNone, kTrial, kMain };

// What the schedule did, sweep by sweep (schedule_trace.h); filled only when a caller passes one.
struct ScheduleTrace;

// What a run of the schedule leaves: the deterministic result, copied before the trials change
// the main board, and which board holds the random result.
struct ScheduleResult {
  Grid deterministic;
  RandomBoard random;
};

// The whole schedule on the puzzle. With a trace, every pass, the guess and its outcome are
// written into it, and the boards end exactly as without.
ScheduleResult run_schedule(const Grid& puzzle, MaskBoard& main_board, MaskBoard& trial_board,
                            ScheduleTrace* trace = nullptr);
// The same on integer boards, with the puzzle in `main_grid`.
ScheduleResult run_schedule(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                            Grid& trial_grid, ScheduleTrace* trace = nullptr);

// The trial stage alone, on the main board as a pass left it: the larger candidate of the first
// two-candidate cell on the trial board, and if that ends in a repeated digit, the smaller one on
// the main board itself. Returns which grid is the random result.
RandomBoard run_trials(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                       Grid& trial_grid);

// The random result's grid, or nullptr when there is none.
inline const Grid* random_grid(RandomBoard random, const Grid& main_grid, const Grid& trial_grid) {
  switch (random) {
    case RandomBoard::kTrial:
      return &trial_grid;
    case RandomBoard::kMain:
      return &main_grid;
    case RandomBoard::kNone:
      break;
  }
  return nullptr;
}

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_SCHEDULE_H_
