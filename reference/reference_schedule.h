// The console program's whole schedule on the plain transcription: the yardstick that the
// fuzzers compare whole runs with, and the benchmarks measure against.
#ifndef SUDOKU_REFERENCE_REFERENCE_SCHEDULE_H_
#define SUDOKU_REFERENCE_REFERENCE_SCHEDULE_H_

#include "engine/board.h"

namespace sudoku::reference {

struct ScheduleResult {
  Grid deterministic;  // the grid after the deterministic pass
  bool has_random;     // whether the trial stage prints a random result
  Grid random;
};

// Ten sweeps, then the larger candidate on a copy and, if that repeats a digit, the smaller one
// on the board itself, each followed by ten sweeps.
ScheduleResult run_schedule(const Grid& puzzle);

}  // namespace sudoku::reference

#endif  // SUDOKU_REFERENCE_REFERENCE_SCHEDULE_H_
