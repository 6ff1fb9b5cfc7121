// The program's fixed schedule as every program runs it, unwatched: on boards of masks, and on
// the integer cubes of the console program's two boards.
#ifndef SUDOKU_CONSOLE_SCHEDULE_H_
#define SUDOKU_CONSOLE_SCHEDULE_H_

#include "console/schedule_result.h"
#include "engine/board.h"
#include "engine/mask_board.h"

namespace sudoku {

// The whole schedule on the puzzle.
ScheduleResult run_schedule(const Grid& puzzle, MaskBoard& main_board, MaskBoard& trial_board);
// The same on integer boards, with the puzzle in `main_grid`.
ScheduleResult run_schedule(CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                            Grid& trial_grid);

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_SCHEDULE_H_
