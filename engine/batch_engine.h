// The batch engine: the console program's whole schedule for many puzzles at once, one puzzle a
// lane of the widest vector the build has, for the batch program. It gives for every puzzle
// exactly what the schedule on one board gives (console/schedule.h); the line engine stays for
// the callers that need one puzzle and its trace.
#ifndef SUDOKU_ENGINE_BATCH_ENGINE_H_
#define SUDOKU_ENGINE_BATCH_ENGINE_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/board.h"

namespace sudoku {

// A grid as the batch engine gives it: its cells in row-major order, a byte each, 0 for an empty
// cell. A quarter of a Grid's bytes, which the engine writes for every puzzle and its callers
// read once.
using GridDigits = std::array<std::uint8_t, kCellCount>;

// What the schedule prints for one puzzle: the deterministic grid and, when the trial stage
// prints one, the random grid.
struct ScheduleOutcome {
  GridDigits deterministic;
  bool has_random;
  GridDigits random;  // only when `has_random`
};

// The grid that `digits` holds.
inline Grid grid_of(const GridDigits& digits) {
  Grid grid;
  for (int i = 0; i < kCellCount; ++i) grid[i / kUnitSize][i % kUnitSize] = digits[i];
  return grid;
}

// How many puzzles the batch program hands the engine at a time: enough that the lanes stay busy
// between the first puzzle and the last (at 256, the lanes that run out of puzzles near the end
// idle for 5-9% of a group's sweeps), few enough that a group and its results take little memory
// (about 250 KB a thread).
constexpr std::size_t kScheduleGroup = 512;

// The schedule on each of `count` puzzles, whose cells hold 0 to 9, into `outcomes[i]`.
void run_schedules(const Grid* puzzles, std::size_t count, ScheduleOutcome* outcomes);

// How many puzzles the engine's build keeps in flight at once: the lanes of its vectors.
int schedule_lanes();

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_BATCH_ENGINE_H_
