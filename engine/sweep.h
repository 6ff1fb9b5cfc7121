// One propagation sweep as built for each instruction set; `propagate` runs the fastest one that
// the processor supports.
#ifndef SUDOKU_ENGINE_SWEEP_H_
#define SUDOKU_ENGINE_SWEEP_H_

#include "engine/board.h"

// For any processor.
void base_sweep(CandidateCube& cube, Grid& grid);

// Needs AVX2; only there when avx2_sweep_built() says so.
void avx2_sweep(CandidateCube& cube, Grid& grid);

// Whether avx2_sweep was built, and whether this processor can run it.
bool avx2_sweep_built();
bool avx2_sweep_runs();

#endif  // SUDOKU_ENGINE_SWEEP_H_
