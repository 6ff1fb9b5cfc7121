// What a watched pass records for the people who learn from it: every sweep that changed the
// board, step by step. Plain data, filled by run_watched_pass (mask_board.h) straight from the
// masks the sweep computes with.
#ifndef SUDOKU_ENGINE_PASS_TRACE_H_
#define SUDOKU_ENGINE_PASS_TRACE_H_

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/units.h"

namespace sudoku {

// The steps of a sweep that write the grid.
enum class PlacementStep : std::int8_t {
  kSingleCandidate = 3,  // the cell's only candidate
  kOnlyInRow = 4,        // the only place for the digit in its row
  kOnlyInColumn = 5,     // ... in its column
  kOnlyInBox = 6,        // ... in its box
};

// The unit in which steps 4, 5 and 6 find a digit's only place; step 3's is taken as a box.
constexpr UnitKind unit_of_step(PlacementStep step) {
  return step == PlacementStep::kOnlyInRow      ? UnitKind::kRow
         : step == PlacementStep::kOnlyInColumn ? UnitKind::kColumn
                                                : UnitKind::kBox;
}

// The steps that write, in the order a sweep runs them: steps 3 to 6.
constexpr int kWritingSteps = 4;

// A cell whose grid value a sweep changed, with the digit that stands and the lowest step that
// wrote that digit there. Rows, columns and boxes number 0 to 8.
struct Placement {
  std::int8_t row;
  std::int8_t column;
  std::int8_t digit;
  PlacementStep step;
};

// Bit d - 1 set while digit d is a candidate of the cell (or, for `written`, was written there).
using CandidateMasks = std::array<std::array<std::uint16_t, kUnitSize>, kUnitSize>;

// One sweep: what it placed, in row-major order of the cells, how many candidates steps 1 and 2
// removed, the cells left with no candidate, and the board after it. The candidates are the
// cube as steps 1 and 2 leave it, which steps 3 to 6 read and never change. `written[k]` holds
// the digits that step k + 3 wrote into each cell, the cells empty when the sweep began: where a
// step writes several digits into one cell it writes them in increasing order, and a later write
// stands over an earlier one.
struct SweepTrace {
  int placed_count;
  std::array<Placement, kCellCount> placed;
  int removed;
  int no_candidate_count;
  std::array<CellPosition, kCellCount> no_candidate;
  Grid grid;
  CandidateMasks candidates;
  std::array<CandidateMasks, kWritingSteps> written;
};

// One pass: its sweeps up to the last one that changed the grid or the cube (`settled_after`, 0
// when none did); every later sweep leaves the board as it is. `ran` is false for a pass the
// schedule did not reach.
struct PassTrace {
  bool ran;
  int settled_after;
  std::array<SweepTrace, kSweepsPerPass> sweeps;
};

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_PASS_TRACE_H_
