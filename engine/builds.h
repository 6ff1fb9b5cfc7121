// The engine's operations on masks as built for each instruction set, and the build that this
// processor runs: the operations of board.h and mask_board.h call into it.
#ifndef SUDOKU_ENGINE_BUILDS_H_
#define SUDOKU_ENGINE_BUILDS_H_

#include <cstddef>

#include "engine/batch_engine.h"
#include "engine/board.h"
#include "engine/mask_board.h"

namespace sudoku {

struct EngineBuild {
  void (*sweep)(CandidateCube& cube, Grid& grid);
  void (*pass)(CandidateCube& cube, Grid& grid);
  // The pass on masks; tells whether its grid ends consistent only when `check` is set.
  PassEnd (*mask_pass)(MaskBoard& board, bool check);
  PassEnd (*watched_pass)(MaskBoard& board, PassTrace& trace);
  TrialCell (*find_trial_cell)(const MaskBoard& board);
  void (*place_trial_value)(const CandidateCube& cube, Grid& grid, TrialPick pick);
  bool (*place_mask_trial_value)(MaskBoard& board, TrialPick pick);
  void (*read_board)(const CandidateCube& cube, const Grid& grid, MaskBoard& board);
  void (*write_board)(const MaskBoard& board, CandidateCube& cube, Grid& grid);
  // The batch engine, and the puzzles it keeps in flight.
  void (*schedules)(const Grid* puzzles, std::size_t count, ScheduleOutcome* outcomes);
  int schedule_lanes;
};

// For any processor.
const EngineBuild& base_build();

// Needs AVX2; when avx2_sweep_built() is false, it is the base build again.
const EngineBuild& avx2_build();

// Needs all of x86-64-v4 (AVX-512F, BW, CD, DQ and VL on top of x86-64-v3); when
// avx512_sweep_built() is false, it is the base build again.
const EngineBuild& avx512_build();

// Whether each build was made, and whether this processor and its system can run it.
bool avx2_sweep_built();
bool avx2_sweep_runs();
bool avx512_sweep_built();
bool avx512_sweep_runs();

// The build that the operations run: AVX-512 where it runs, else AVX2 where it runs, else base.
const EngineBuild& engine_build();

// Makes the operations run `build` from now on, for the tests and the benchmarks that compare
// the builds through the same calls as the programs. Only for a build that runs here, and not
// while another thread runs the engine.
void force_engine_build(const EngineBuild& build);

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_BUILDS_H_
