// The batch engine: the console program's whole schedule for many puzzles at once, one puzzle a
// lane of the widest vector the build has, for the batch program. It gives for every puzzle
// exactly what the schedule on one board gives (console/schedule.h); the line engine stays for
// the callers that need one puzzle and its trace.
#ifndef SUDOKU_ENGINE_BATCH_ENGINE_H_
#define SUDOKU_ENGINE_BATCH_ENGINE_H_

#include <cstddef>

#include "engine/board.h"

namespace sudoku {

// What the schedule prints for one puzzle: the deterministic grid and, when the trial stage
// prints one, the random grid.
struct ScheduleOutcome {
  Grid deterministic;
  bool has_random;
  Grid random;  // only when `has_random`
};

// How many puzzles the batch program hands the engine at a time: enough that the lanes stay busy
// between the first puzzle and the last, few enough that their results take little memory.
constexpr std::size_t kScheduleGroup = 256;

// The schedule on each of `count` puzzles, whose cells hold 0 to 9, into `outcomes[i]`.
void run_schedules(const Grid* puzzles, std::size_t count, ScheduleOutcome* outcomes);

// How many puzzles the engine's build keeps in flight at once: the lanes of its vectors.
int schedule_lanes();

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_BATCH_ENGINE_H_
