// The whole schedule, step by step as the console program takes it, on the plain transcription.
#include "reference/reference_schedule.h"

#include "reference/reference_engine.h"

namespace sudoku::reference {

namespace {

void ten_sweeps(CandidateCube& cube, Grid& grid) {
  for (int sweep = 0; sweep < kSweepsPerPass; ++sweep) reference::propagate(cube, grid);
}

}  // namespace

ScheduleResult run_schedule(const Grid& puzzle) {
  ScheduleResult result{};
  CandidateCube a;  // the main board
  Grid b = puzzle;
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      for (int d = 0; d < kUnitSize; ++d) a[r][c][d] = d + 1;
    }
  }
  ten_sweeps(a, b);
  result.deterministic = b;
  CandidateCube c = a;  // the trial board
  Grid d = b;
  reference::place_trial_value(c, d, TrialPick::Larger);
  ten_sweeps(c, d);
  if (reference::is_consistent(d)) {
    result.has_random = true;
    result.random = d;
    return result;
  }
  reference::place_trial_value(a, b, TrialPick::Smaller);
  ten_sweeps(a, b);
  result.has_random = reference::is_consistent(b);
  result.random = b;
  return result;
}

}  // namespace sudoku::reference
