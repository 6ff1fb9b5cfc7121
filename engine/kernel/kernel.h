// The entry points of one build of the kernel, in the build's namespace (isa.h): what the engine's
// operations call, through the switch in builds.cc, which reads this header once per build.
//
// No include guard: builds.cc includes it again with SUDOKU_ISA set to each build's name.
#include <cstddef>

#include "engine/batch_engine.h"
#include "engine/board.h"
#include "engine/kernel/isa.h"
#include "engine/mask_board.h"
#include "engine/pass_trace.h"

namespace sudoku {

inline namespace SUDOKU_ISA {

// Up to `count` sweeps on the board, stopping after one that leaves the grid unchanged, and how
// the last ended. Without `check`, `end.consistent` is left true, whatever the grid holds.
void run_sweeps(MaskBoard& board, int count, bool check, PassEnd& end);

// A pass of kSweepsPerPass sweeps, checked, with every sweep written into `trace`.
void watched_pass(MaskBoard& board, PassTrace& trace, PassEnd& end);

// find_trial_cell's search (trial_placement.cc).
void find_mask_trial_cell(const MaskBoard& board, TrialCell& cell);

// A board from an integer cube and grid, and back (cube_masks.cc).
void read_cube_board(const CandidateCube& cube, const Grid& grid, MaskBoard& board);
void write_cube_board(const MaskBoard& board, CandidateCube& cube, Grid& grid);

// The whole schedule for many puzzles, one a lane (puzzle_lanes.cc), and how many lanes.
void run_lane_schedules(const Grid* puzzles, std::size_t count, ScheduleOutcome* outcomes);
int puzzle_lane_count();

}  // namespace SUDOKU_ISA

}  // namespace sudoku
