// Picks the build of the sweep that this processor runs.
#include "engine/board.h"
#include "engine/sweep.h"

bool avx2_sweep_built() {
#if defined(SUDOKU_AVX2_SWEEP)
  return true;
#else
  return false;
#endif
}

bool avx2_sweep_runs() {
#if defined(SUDOKU_AVX2_SWEEP)
  // Also asks whether the system saves the AVX registers.
  return __builtin_cpu_supports("avx2") != 0;
#else
  return false;
#endif
}

#if !defined(SUDOKU_AVX2_SWEEP)
// Not built: avx2_sweep_runs() is false, and whoever calls this anyway gets the base build.
void avx2_sweep(CandidateCube& cube, Grid& grid) { base_sweep(cube, grid); }
#endif

void propagate(CandidateCube& cube, Grid& grid) {
#if defined(SUDOKU_AVX2_SWEEP)
  if (__builtin_cpu_supports("avx2")) {
    avx2_sweep(cube, grid);
    return;
  }
#endif
  base_sweep(cube, grid);
}
