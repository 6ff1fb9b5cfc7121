// One propagation sweep, and a pass of kSweepsPerPass sweeps, as built for each instruction set;
// `propagate` and `run_pass` run the fastest build that the processor supports.
#ifndef SUDOKU_ENGINE_SWEEP_H_
#define SUDOKU_ENGINE_SWEEP_H_

#include "engine/board.h"

// For any processor.
void base_sweep(CandidateCube& cube, Grid& grid);
void base_pass(CandidateCube& cube, Grid& grid);

// Need AVX2; only there when avx2_sweep_built() says so.
void avx2_sweep(CandidateCube& cube, Grid& grid);
void avx2_pass(CandidateCube& cube, Grid& grid);

// Whether the AVX2 build was made, and whether this processor can run it.
bool avx2_sweep_built();
bool avx2_sweep_runs();

#endif  // SUDOKU_ENGINE_SWEEP_H_
