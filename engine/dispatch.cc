// Picks the build of the sweep and the pass that this processor runs.
#include "engine/board.h"
#include "engine/sweep.h"

#if defined(SUDOKU_AVX2_SWEEP) && __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#define SUDOKU_ASK_GLIBC
#endif

namespace {

// Whether the processor, and the system, support AVX2. The C library has asked the processor at
// start-up already; asking it again costs a trap to the hypervisor for each question in a virtual
// machine, which for a single short run takes longer than the whole solve.
bool processor_has_avx2() {
#if defined(SUDOKU_ASK_GLIBC)
  return CPU_FEATURE_ACTIVE(AVX2);
#elif defined(SUDOKU_AVX2_SWEEP)
  return __builtin_cpu_supports("avx2") != 0;
#else
  return false;
#endif
}

}  // namespace

bool avx2_sweep_built() {
#if defined(SUDOKU_AVX2_SWEEP)
  return true;
#else
  return false;
#endif
}

bool avx2_sweep_runs() {
  static const bool runs = processor_has_avx2();
  return runs;
}

#if !defined(SUDOKU_AVX2_SWEEP)
// Not built: avx2_sweep_runs() is false, and whoever calls these anyway gets the base build.
void avx2_sweep(CandidateCube& cube, Grid& grid) { base_sweep(cube, grid); }
void avx2_pass(CandidateCube& cube, Grid& grid) { base_pass(cube, grid); }
#endif

void propagate(CandidateCube& cube, Grid& grid) {
  if (avx2_sweep_runs()) {
    avx2_sweep(cube, grid);
  } else {
    base_sweep(cube, grid);
  }
}

void run_pass(CandidateCube& cube, Grid& grid) {
  if (avx2_sweep_runs()) {
    avx2_pass(cube, grid);
  } else {
    base_pass(cube, grid);
  }
}
