// Picks the build of the engine's mask operations that this processor runs, and the operations
// of board.h and mask_board.h that call into it.
#include "engine/board.h"
#include "engine/builds.h"
#include "engine/mask_board.h"

#if defined(SUDOKU_AVX2_BUILD_LINKED) && __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#define SUDOKU_ASK_GLIBC
#endif

namespace sudoku {

namespace {

// Whether the processor, and the system, support AVX2. The C library has asked the processor at
// start-up already; asking it again costs a trap to the hypervisor for each question in a virtual
// machine, which for a single short run takes longer than the whole solve.
bool processor_has_avx2() {
#if defined(SUDOKU_ASK_GLIBC)
  return CPU_FEATURE_ACTIVE(AVX2);
#elif defined(SUDOKU_AVX2_BUILD_LINKED)
  return __builtin_cpu_supports("avx2") != 0;
#else
  return false;
#endif
}

}  // namespace

bool avx2_sweep_built() {
#if defined(SUDOKU_AVX2_BUILD_LINKED)
  return true;
#else
  return false;
#endif
}

bool avx2_sweep_runs() {
  static const bool runs = processor_has_avx2();
  return runs;
}

#if !defined(SUDOKU_AVX2_BUILD_LINKED)
// Not built: avx2_sweep_runs() is false, and whoever calls it anyway gets the base build.
const EngineBuild& avx2_build() { return base_build(); }
#endif

const EngineBuild& engine_build() {
  static const EngineBuild& build = avx2_sweep_runs() ? avx2_build() : base_build();
  return build;
}

void propagate(CandidateCube& cube, Grid& grid) { engine_build().sweep(cube, grid); }

void run_pass(CandidateCube& cube, Grid& grid) { engine_build().pass(cube, grid); }

void place_trial_value(const CandidateCube& cube, Grid& grid, TrialPick pick) {
  engine_build().place_trial_value(cube, grid, pick);
}

void read_board(const CandidateCube& cube, const Grid& grid, MaskBoard& board) {
  engine_build().read_board(cube, grid, board);
}

void write_board(const MaskBoard& board, CandidateCube& cube, Grid& grid) {
  engine_build().write_board(board, cube, grid);
}

void run_pass(MaskBoard& board) { engine_build().mask_pass(board, false); }

PassEnd run_checked_pass(MaskBoard& board) { return engine_build().mask_pass(board, true); }

PassEnd run_watched_pass(MaskBoard& board, PassTrace& trace) {
  return engine_build().watched_pass(board, trace);
}

TrialCell find_trial_cell(const MaskBoard& board) { return engine_build().find_trial_cell(board); }

bool place_trial_value(MaskBoard& board, TrialPick pick) {
  return engine_build().place_mask_trial_value(board, pick);
}

}  // namespace sudoku
