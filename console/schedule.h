// The program's fixed schedule, in one place: the deterministic pass on the main board, then the
// one two-way guess on a copy of it and, if that fails, on the main board itself. It runs on
// boards of masks; the forms on integer cubes, for the console program's two boards, read the
// cube into masks, run the same schedule and write the cubes back.
#ifndef SUDOKU_CONSOLE_SCHEDULE_H_
#define SUDOKU_CONSOLE_SCHEDULE_H_

#include "engine/board.h"
#include "engine/mask_board.h"

// Which board's grid is the random result: the trial board (the larger candidate held), the main
// board (the smaller one held), or none (both ended with a repeated digit).
enum class RandomBoard { kNone, kTrial, kMain };

// What the schedule did, sweep by sweep (schedule_trace.h); filled only when a caller passes one.
struct ScheduleTrace;

// The deterministic pass on the main board, whose grid holds the puzzle and whose cube the
// caller has filled (init_board, init_cube).
void run_deterministic_pass(MaskBoard& main_board);
void run_deterministic_pass(CandidateCube& main_cube, Grid& main_grid);

// The trial stage on the main board as the deterministic pass left it: the larger candidate of
// the first two-candidate cell on the trial board, and if that ends in a repeated digit, the
// smaller one on the main board itself. `random` says which grid is the random result. With a
// trace, the guess, both trial passes and their outcome are written into it, and the boards end
// exactly as without.
void run_trials(MaskBoard& main_board, MaskBoard& trial_board, RandomBoard& random);
void run_trials(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                Grid& trial_grid, RandomBoard& random, ScheduleTrace* trace = nullptr);

// The whole schedule on the puzzle: the cube is filled first, the deterministic result is copied
// into `deterministic` before the trials change the main board.
void run_schedule(const Grid& puzzle, MaskBoard& main_board, MaskBoard& trial_board,
                  Grid& deterministic, RandomBoard& random);
// The same with the puzzle in `main_grid`. With a trace, every pass is written into it as well.
void run_schedule(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                  Grid& trial_grid, Grid& deterministic, RandomBoard& random,
                  ScheduleTrace* trace = nullptr);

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

#endif  // SUDOKU_CONSOLE_SCHEDULE_H_
