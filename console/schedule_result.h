// What a run of the schedule leaves, for the schedule, its watchers and every program that prints
// or records a run.
#ifndef SUDOKU_CONSOLE_SCHEDULE_RESULT_H_
#define SUDOKU_CONSOLE_SCHEDULE_RESULT_H_

#include "engine/board.h"

namespace sudoku {

// Which board's grid is the random result: the trial board (the larger candidate held), the main
// board (the smaller one held), or none (both ended with a repeated digit).
enum class RandomBoard { kNone, kTrial, kMain };

// The three passes of the schedule, in the order they run.
enum class PassKind { kDeterministic, kLarger, kSmaller };

// The deterministic result, copied before the trials change the main board, and which board
// holds the random result.
struct ScheduleResult {
  Grid deterministic;
  RandomBoard random;
};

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

#endif  // SUDOKU_CONSOLE_SCHEDULE_RESULT_H_
