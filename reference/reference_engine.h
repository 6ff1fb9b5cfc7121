// The engine's operations transcribed plainly from their definitions, with the same signatures:
// the reference that the fast engine is checked and measured against.
#ifndef SUDOKU_REFERENCE_REFERENCE_ENGINE_H_
#define SUDOKU_REFERENCE_REFERENCE_ENGINE_H_

#include "engine/board.h"

namespace sudoku::reference {

void propagate(CandidateCube& cube, Grid& grid);
bool is_consistent(const Grid& grid);
void place_trial_value(const CandidateCube& cube, Grid& grid, TrialPick pick);

// The plain pairwise definition of a clash, for the tests and the fuzzers: whether two cells that
// share a row, a column or a box hold the same non-zero value. The engine's is_consistent falls
// back on the same comparison for values outside 0 to 9; this one is written apart on purpose,
// as an oracle that shares no code with what it checks.
bool has_repeated_digit(const Grid& grid);

}  // namespace sudoku::reference

#endif  // SUDOKU_REFERENCE_REFERENCE_ENGINE_H_
