// A record of what the schedule did, for the people who learn from it: every sweep of every pass,
// the guess and its outcome. Plain data, filled only when a caller asks for it.
#ifndef SUDOKU_CONSOLE_SCHEDULE_TRACE_H_
#define SUDOKU_CONSOLE_SCHEDULE_TRACE_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/schedule.h"
#include "engine/board.h"

// The three passes of the schedule, in the order they run.
enum class PassKind { kDeterministic, kLarger, kSmaller };

// The steps of a sweep that write the grid.
enum class PlacementStep : std::int8_t {
  kSingleCandidate = 3,  // the cell's only candidate
  kOnlyInRow = 4,        // the only place for the digit in its row
  kOnlyInColumn = 5,     // ... in its column
  kOnlyInBox = 6,        // ... in its box
};

// A cell whose grid value a sweep changed, with the digit that stands and the lowest step that
// wrote that digit there. Rows, columns and boxes number 0 to 8.
struct Placement {
  std::int8_t row;
  std::int8_t column;
  std::int8_t digit;
  PlacementStep step;
};

struct CellPosition {
  std::int8_t row;
  std::int8_t column;
};

// Bit d - 1 set while digit d is a candidate of the cell.
using CandidateMasks = std::array<std::array<std::uint16_t, kUnitSize>, kUnitSize>;

// One sweep: what it placed, in row-major order of the cells, how many candidates steps 1 and 2
// removed, the cells left with no candidate, and the board after it. The candidates are the
// cube as steps 1 and 2 leave it, which steps 3 to 6 read and never change.
struct SweepTrace {
  int placed_count;
  std::array<Placement, kCellCount> placed;
  int removed;
  int no_candidate_count;
  std::array<CellPosition, kCellCount> no_candidate;
  Grid grid;
  CandidateMasks candidates;
};

// One pass: its sweeps up to the last one that changed the grid or the cube (`settled_after`, 0
// when none did); every later sweep leaves the board as it is. `ran` is false for a pass the
// schedule did not reach.
struct PassTrace {
  bool ran;
  int settled_after;
  std::array<SweepTrace, kSweepsPerPass> sweeps;
};

// The guess: the first cell with exactly two candidates in the cube the deterministic pass left.
// `held` is the digit the grid already holds there (placed in the pass's last sweep, whose
// candidates the cube still lists), or 0 for an empty cell.
struct TrialTrace {
  bool found;
  std::int8_t row;
  std::int8_t column;
  std::int8_t smaller;
  std::int8_t larger;
  std::int8_t held;
};

// A digit that a grid holds twice in one unit: the first such pair in the order the consistency
// check scans (rows, then columns, then boxes).
enum class RepeatUnit { kRow, kColumn, kBox };
struct RepeatedDigit {
  RepeatUnit unit;
  std::int8_t index;  // the row, column or box
  std::int8_t digit;
  CellPosition first;
  CellPosition second;
};

// Whether a trial pass ended free of repeated digits, and if not, a pair that repeats.
struct TrialOutcome {
  bool consistent;
  RepeatedDigit repeat;
};

struct ScheduleTrace {
  PassTrace deterministic;
  TrialTrace trial;
  PassTrace larger;  // on the trial board, a copy of the main board
  TrialOutcome larger_outcome;
  PassTrace smaller;  // on the main board, only when the larger candidate failed
  TrialOutcome smaller_outcome;
  RandomBoard random;
};

// The pass written down sweep by sweep: the board ends exactly as run_pass leaves it.
void run_traced_pass(CandidateCube& cube, Grid& grid, PassTrace& trace);

// The guess the trial stage will make on this board, as place_trial_value chooses it.
TrialTrace find_trial(const CandidateCube& cube, const Grid& grid);

// The first repeated digit of the grid, when there is one.
TrialOutcome check_repeats(const Grid& grid);

// The candidates of one cell as a mask, and the pass by its kind.
std::uint16_t candidate_mask(const std::array<std::int32_t, kUnitSize>& slots);
const PassTrace& pass_of(const ScheduleTrace& trace, PassKind kind);

#endif  // SUDOKU_CONSOLE_SCHEDULE_TRACE_H_
