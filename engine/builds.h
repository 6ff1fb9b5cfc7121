// The builds of the kernel, one per instruction set, and the one that the engine's operations
// (board.h, mask_board.h, batch_engine.h) run on this processor.
#ifndef SUDOKU_ENGINE_BUILDS_H_
#define SUDOKU_ENGINE_BUILDS_H_

#include "engine/mask_board.h"

namespace sudoku {

enum class KernelBuild {
  kBase,    // for any processor
  kAvx2,    // needs AVX2
  kAvx512,  // needs all of x86-64-v4 (AVX-512F, BW, CD, DQ and VL on top of x86-64-v3)
};

// Whether each build was made, and whether this processor and its system can run it.
bool avx2_kernel_built();
bool avx2_kernel_runs();
bool avx512_kernel_built();
bool avx512_kernel_runs();

// The build that the operations run: AVX-512 where it runs, else AVX2 where it runs, else base.
KernelBuild engine_build();

// Makes the operations run `build` from now on, for the tests and the benchmarks that compare
// the builds through the same calls as the programs. Only for a build that runs here, and not
// while another thread runs the engine.
void force_engine_build(KernelBuild build);

// Up to `count` sweeps on the chosen build, as a pass runs them, stopping after one that leaves
// the grid unchanged: for the integer board's single sweep.
void run_engine_sweeps(MaskBoard& board, int count, bool check, PassEnd& end);

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_BUILDS_H_
