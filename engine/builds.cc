// Picks the build of the kernel that this processor runs, and the operations of board.h,
// mask_board.h and batch_engine.h that call into it.
#include "engine/builds.h"

#include <cstddef>

#include "engine/batch_engine.h"
#include "engine/board.h"
#include "engine/mask_board.h"
#include "engine/pass_trace.h"

// Each build's entry points, in its own namespace.
#define SUDOKU_ISA kernel_base
#include "engine/kernel/kernel.h"
#undef SUDOKU_ISA
#if defined(SUDOKU_AVX2_BUILD_LINKED)
#define SUDOKU_ISA kernel_avx2
#include "engine/kernel/kernel.h"
#undef SUDOKU_ISA
#endif
#if defined(SUDOKU_AVX512_BUILD_LINKED)
#define SUDOKU_ISA kernel_avx512
#include "engine/kernel/kernel.h"
#undef SUDOKU_ISA
#endif

#if (defined(SUDOKU_AVX2_BUILD_LINKED) || defined(SUDOKU_AVX512_BUILD_LINKED)) && \
    __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#define SUDOKU_ASK_GLIBC
#endif

namespace sudoku {

// A build that is not made is the base build: its ..._kernel_runs() is false, so it is chosen
// only by a caller that forces it anyway.
#if !defined(SUDOKU_AVX2_BUILD_LINKED)
namespace kernel_avx2 = kernel_base;
#endif
#if !defined(SUDOKU_AVX512_BUILD_LINKED)
namespace kernel_avx512 = kernel_base;
#endif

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

KernelBuild detected_build() {
  if (avx512_kernel_runs()) return KernelBuild::kAvx512;
  return avx2_kernel_runs() ? KernelBuild::kAvx2 : KernelBuild::kBase;
}

// The build the operations run, which a test or a benchmark can choose.
KernelBuild& chosen_build() {
  static KernelBuild chosen = detected_build();
  return chosen;
}

}  // namespace

bool avx2_kernel_built() {
#if defined(SUDOKU_AVX2_BUILD_LINKED)
  return true;
#else
  return false;
#endif
}

bool avx2_kernel_runs() {
  static const bool runs = processor_has_avx2();
  return runs;
}

bool avx512_kernel_built() {
#if defined(SUDOKU_AVX512_BUILD_LINKED)
  return true;
#else
  return false;
#endif
}

bool avx512_kernel_runs() {
  static const bool runs = processor_has_x86_64_v4();
  return runs;
}

KernelBuild engine_build() { return chosen_build(); }

void force_engine_build(KernelBuild build) { chosen_build() = build; }

// Every operation below calls the chosen build's entry point by its name, in a switch rather than
// through a table of pointers, so that readers and tools can follow each call into the kernel.

void run_engine_sweeps(MaskBoard& board, int count, bool check, PassEnd& end) {
  switch (chosen_build()) {
    case KernelBuild::kBase:
      return kernel_base::run_sweeps(board, count, check, end);
    case KernelBuild::kAvx2:
      return kernel_avx2::run_sweeps(board, count, check, end);
    case KernelBuild::kAvx512:
      return kernel_avx512::run_sweeps(board, count, check, end);
  }
}

void run_pass(MaskBoard& board) {
  PassEnd end;
  switch (chosen_build()) {
    case KernelBuild::kBase:
      return kernel_base::run_sweeps(board, kSweepsPerPass, false, end);
    case KernelBuild::kAvx2:
      return kernel_avx2::run_sweeps(board, kSweepsPerPass, false, end);
    case KernelBuild::kAvx512:
      return kernel_avx512::run_sweeps(board, kSweepsPerPass, false, end);
  }
}

void run_checked_pass(MaskBoard& board, PassEnd& end) {
  switch (chosen_build()) {
    case KernelBuild::kBase:
      return kernel_base::run_sweeps(board, kSweepsPerPass, true, end);
    case KernelBuild::kAvx2:
      return kernel_avx2::run_sweeps(board, kSweepsPerPass, true, end);
    case KernelBuild::kAvx512:
      return kernel_avx512::run_sweeps(board, kSweepsPerPass, true, end);
  }
}

void run_watched_pass(MaskBoard& board, PassTrace& trace, PassEnd& end) {
  switch (chosen_build()) {
    case KernelBuild::kBase:
      return kernel_base::watched_pass(board, trace, end);
    case KernelBuild::kAvx2:
      return kernel_avx2::watched_pass(board, trace, end);
    case KernelBuild::kAvx512:
      return kernel_avx512::watched_pass(board, trace, end);
  }
}

void find_trial_cell(const MaskBoard& board, TrialCell& cell) {
  switch (chosen_build()) {
    case KernelBuild::kBase:
      return kernel_base::find_mask_trial_cell(board, cell);
    case KernelBuild::kAvx2:
      return kernel_avx2::find_mask_trial_cell(board, cell);
    case KernelBuild::kAvx512:
      return kernel_avx512::find_mask_trial_cell(board, cell);
  }
}

void read_board(const CandidateCube& cube, const Grid& grid, MaskBoard& board) {
  switch (chosen_build()) {
    case KernelBuild::kBase:
      return kernel_base::read_cube_board(cube, grid, board);
    case KernelBuild::kAvx2:
      return kernel_avx2::read_cube_board(cube, grid, board);
    case KernelBuild::kAvx512:
      return kernel_avx512::read_cube_board(cube, grid, board);
  }
}

void write_board(const MaskBoard& board, CandidateCube& cube, Grid& grid) {
  switch (chosen_build()) {
    case KernelBuild::kBase:
      return kernel_base::write_cube_board(board, cube, grid);
    case KernelBuild::kAvx2:
      return kernel_avx2::write_cube_board(board, cube, grid);
    case KernelBuild::kAvx512:
      return kernel_avx512::write_cube_board(board, cube, grid);
  }
}

void run_schedules(const Grid* puzzles, std::size_t count, ScheduleOutcome* outcomes) {
  switch (chosen_build()) {
    case KernelBuild::kBase:
      return kernel_base::run_lane_schedules(puzzles, count, outcomes);
    case KernelBuild::kAvx2:
      return kernel_avx2::run_lane_schedules(puzzles, count, outcomes);
    case KernelBuild::kAvx512:
      return kernel_avx512::run_lane_schedules(puzzles, count, outcomes);
  }
}

int schedule_lanes() {
  switch (chosen_build()) {
    case KernelBuild::kAvx2:
      return kernel_avx2::puzzle_lane_count();
    case KernelBuild::kAvx512:
      return kernel_avx512::puzzle_lane_count();
    case KernelBuild::kBase:
      break;
  }
  return kernel_base::puzzle_lane_count();
}

}  // namespace sudoku
