// The board with its cube held as candidate masks, the form in which the engine computes: for the
// callers that never look at the integer cube, such as those that print only grids. The cube's
// operations in board.h are these, run on the cube read into masks and written back after.
#ifndef SUDOKU_ENGINE_MASK_BOARD_H_
#define SUDOKU_ENGINE_MASK_BOARD_H_

#include <cstdint>

#include "engine/board.h"
#include "engine/pass_trace.h"

namespace sudoku {

// The lanes of one line: nine cells and seven that are always 0, so that a line fills whole
// registers.
constexpr int kLanes = 16;

// Nine lines of kLanes lanes: lane c of line r belongs to cell (r, c). Left uninitialized unless
// asked for with {}, since the engine writes lines whole before it reads them.
struct MaskLines {
  alignas(32) std::uint16_t lines[kUnitSize][kLanes];
};

// A board: the cube as one 9-bit mask per cell (bit d set while digit d + 1 is a candidate, as
// slot d of the integer cube holds d + 1), and the grid.
struct MaskBoard {
  MaskLines cube;
  Grid grid;
};

// The puzzle's grid with every digit a candidate of every cell, as init_cube leaves a cube.
void init_board(const Grid& puzzle, MaskBoard& board);

// Copies a board: afterwards the two are equal and share nothing.
void copy_board(const MaskBoard& from, MaskBoard& to);

// A board from an integer cube and grid, and back. The integer cube's slots each hold 0 or their
// own digit.
void read_board(const CandidateCube& cube, const Grid& grid, MaskBoard& board);
void write_board(const MaskBoard& board, CandidateCube& cube, Grid& grid);

// A pass, as run_pass on the integer board.
void run_pass(MaskBoard& board);

// How a pass ended: whether its last sweep left the grid unchanged, so that more sweeps would
// leave the whole board as it is, and whether the grid holds no repeated digit, as
// is_consistent(board.grid) would say, taken from the tallies of the pass.
struct PassEnd {
  bool settled;
  bool consistent;
};

// A pass, and how it ended.
void run_checked_pass(MaskBoard& board, PassEnd& end);

// A pass as run_checked_pass runs it, every sweep written into `trace` as it happens; the board
// ends exactly as without. The pass stops computing where run_checked_pass stops.
void run_watched_pass(MaskBoard& board, PassTrace& trace, PassEnd& end);

// The cell that the guess goes to: the first cell, in row-major order, with exactly two
// candidates in the cube (its grid may hold a digit placed late in the last sweep, which the
// cube does not show yet), or `found` false.
struct TrialCell {
  bool found;
  std::int8_t row;
  std::int8_t column;
  std::uint16_t candidates;  // the cell's two candidates, as a mask
};
void find_trial_cell(const MaskBoard& board, TrialCell& cell);

// Writes the smaller or larger candidate of the trial cell, as place_trial_value on the integer
// board; `written` is the cell it wrote, `found` false when it wrote none.
void place_trial_value(MaskBoard& board, TrialPick pick, TrialCell& written);

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_MASK_BOARD_H_
