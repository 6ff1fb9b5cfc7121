// A record of what the schedule did, for the people who learn from it: every sweep of every pass
// (engine/pass_trace.h), the guess and its outcome. Plain data, filled only when a caller asks
// for it.
#ifndef SUDOKU_CONSOLE_SCHEDULE_TRACE_H_
#define SUDOKU_CONSOLE_SCHEDULE_TRACE_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/schedule.h"
#include "engine/board.h"
#include "engine/pass_trace.h"

namespace sudoku {

// The three passes of the schedule, in the order they run.
enum class PassKind { kDeterministic, kLarger, kSmaller };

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

// The first repeated digit of the grid, when there is one.
TrialOutcome check_repeats(const Grid& grid);

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_SCHEDULE_TRACE_H_
