// The engine's operations transcribed plainly from their definitions, with the same signatures:
// the reference that the fast engine is checked and measured against.
#ifndef SUDOKU_REFERENCE_REFERENCE_ENGINE_H_
#define SUDOKU_REFERENCE_REFERENCE_ENGINE_H_

#include "engine/board.h"

namespace reference {

void propagate(CandidateCube& cube, Grid& grid);
bool is_consistent(const Grid& grid);
void place_trial_value(const CandidateCube& cube, Grid& grid, TrialPick pick);

}  // namespace reference

#endif  // SUDOKU_REFERENCE_REFERENCE_ENGINE_H_
