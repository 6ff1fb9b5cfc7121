// Picks the build of the engine's mask operations that this processor runs, and the operations
// of board.h and mask_board.h that call into it.
#include "engine/batch_engine.h"
#include "engine/board.h"
#include "engine/builds.h"
#include "engine/mask_board.h"

#if (defined(SUDOKU_AVX2_BUILD_LINKED) || defined(SUDOKU_AVX512_BUILD_LINKED)) && \
    __has_include(<sys/platform/x86.h>)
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

// Whether they support all that -march=x86-64-v4 lets the compiler use: x86-64-v2 and v3 below
// it, and AVX-512F, BW, CD, DQ and VL, with the system saving the AVX-512 registers.
bool processor_has_x86_64_v4() {
#if defined(SUDOKU_AVX512_BUILD_LINKED) && defined(SUDOKU_ASK_GLIBC)
  return CPU_FEATURE_ACTIVE(CMPXCHG16B) && CPU_FEATURE_ACTIVE(LAHF64_SAHF64) &&
         CPU_FEATURE_ACTIVE(POPCNT) && CPU_FEATURE_ACTIVE(SSE3) && CPU_FEATURE_ACTIVE(SSE4_1) &&
         CPU_FEATURE_ACTIVE(SSE4_2) && CPU_FEATURE_ACTIVE(SSSE3) && CPU_FEATURE_ACTIVE(AVX) &&
         CPU_FEATURE_ACTIVE(AVX2) && CPU_FEATURE_ACTIVE(BMI1) && CPU_FEATURE_ACTIVE(BMI2) &&
         CPU_FEATURE_ACTIVE(F16C) && CPU_FEATURE_ACTIVE(FMA) && CPU_FEATURE_ACTIVE(LZCNT) &&
         CPU_FEATURE_ACTIVE(MOVBE) && CPU_FEATURE_ACTIVE(OSXSAVE) && CPU_FEATURE_ACTIVE(AVX512F) &&
         CPU_FEATURE_ACTIVE(AVX512BW) && CPU_FEATURE_ACTIVE(AVX512CD) &&
         CPU_FEATURE_ACTIVE(AVX512DQ) && CPU_FEATURE_ACTIVE(AVX512VL);
#elif defined(SUDOKU_AVX512_BUILD_LINKED) && !defined(__clang__)
  return __builtin_cpu_supports("x86-64-v4") != 0;
#elif defined(SUDOKU_AVX512_BUILD_LINKED)
  // Clang before 16 does not know the level by its name: every processor with these five has
  // the rest of it.
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512dq") &&
         __builtin_cpu_supports("avx512vl");
#else
  return false;
#endif
}

const EngineBuild& detected_build() {
  if (avx512_sweep_runs()) return avx512_build();
  return avx2_sweep_runs() ? avx2_build() : base_build();
}

// The build the operations run; a pointer, so that a test or a benchmark can choose another.
const EngineBuild*& chosen_build() {
  static const EngineBuild* chosen = &detected_build();
  return chosen;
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

bool avx512_sweep_built() {
#if defined(SUDOKU_AVX512_BUILD_LINKED)
  return true;
#else
  return false;
#endif
}

bool avx512_sweep_runs() {
  static const bool runs = processor_has_x86_64_v4();
  return runs;
}

// A build that is not made is the base build: its ..._sweep_runs() is false, and whoever calls it
// anyway gets the base build.
#if !defined(SUDOKU_AVX2_BUILD_LINKED)
const EngineBuild& avx2_build() { return base_build(); }
#endif
#if !defined(SUDOKU_AVX512_BUILD_LINKED)
const EngineBuild& avx512_build() { return base_build(); }
#endif

const EngineBuild& engine_build() { return *chosen_build(); }

void force_engine_build(const EngineBuild& build) { chosen_build() = &build; }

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

void run_schedules(const Grid* puzzles, std::size_t count, ScheduleOutcome* outcomes) {
  engine_build().schedules(puzzles, count, outcomes);
}

int schedule_lanes() { return engine_build().schedule_lanes; }

}  // namespace sudoku
