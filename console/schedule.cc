// The program's fixed schedule, unwatched.
#include "console/schedule.h"

#include "console/watched_schedule.h"

namespace sudoku {

ScheduleResult run_schedule(const Grid& puzzle, MaskBoard& main_board, MaskBoard& trial_board) {
  Unwatched watcher;
  return run_watched_schedule(puzzle, main_board, trial_board, watcher);
}

ScheduleResult run_schedule(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                            Grid& trial_grid) {
  Unwatched watcher;
  return run_watched_schedule(main_cube, main_grid, trial_cube, trial_grid, watcher);
}

}  // namespace sudoku
