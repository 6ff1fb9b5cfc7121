// Fuzzes the engine on its own: arbitrary boards within its precondition (grid values 0 to 9,
// each slot 0 or its own digit), checked against the properties every operation must keep.
#include <cstddef>
#include <cstdint>

#include "engine/board.h"
#include "engine/builds.h"
#include "engine/mask_board.h"
#include "fuzz/fuzz_check.h"
#include "reference/reference_engine.h"

namespace sudoku {

namespace {

// Input layout: 81 bytes of grid values (a digit character or any byte taken modulo 10), then
// two bytes of candidate bits per cell (missing bytes mean all nine candidates), then one byte
// for the trial pick (missing means Larger).
void decode_board(const std::uint8_t* data, std::size_t size, CandidateCube& cube, Grid& grid,
                  TrialPick& pick) {
  for (int i = 0; i < 81; ++i) {
    const int byte = static_cast<std::size_t>(i) < size ? data[i] : '0';
    grid[i / 9][i % 9] = byte >= '0' && byte <= '9' ? byte - '0' : byte % 10;
  }
  for (int i = 0; i < 81; ++i) {
    const std::size_t at = 81 + 2 * static_cast<std::size_t>(i);
    const int bits = at + 1 < size ? data[at] | (data[at + 1] << 8) : 0x1FF;
    for (int d = 0; d < 9; ++d) cube[i / 9][i % 9][d] = (bits >> d) & 1 ? d + 1 : 0;
  }
  const std::size_t at = 81 + 2 * 81;
  pick = at < size ? static_cast<TrialPick>(static_cast<std::int8_t>(data[at])) : TrialPick::Larger;
}

void check_board_shape(const CandidateCube& cube, const Grid& grid) {
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      FUZZ_CHECK(grid[r][c] >= 0 && grid[r][c] <= 9);
      for (int d = 0; d < 9; ++d) FUZZ_CHECK(cube[r][c][d] == 0 || cube[r][c][d] == d + 1);
    }
  }
}

void check_sweep(const CandidateCube& cube_before, const Grid& grid_before,
                 const CandidateCube& cube, const Grid& grid) {
  check_board_shape(cube, grid);
  const bool was_consistent = !reference::has_repeated_digit(grid_before);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const std::int32_t placed = grid_before[r][c];
      // Never empties a cell; a conflict-free board keeps its placed digits.
      if (placed != 0) FUZZ_CHECK(grid[r][c] != 0);
      if (placed != 0 && was_consistent) FUZZ_CHECK(grid[r][c] == placed);
      // Adds no candidate, except a placed cell's own digit.
      for (int d = 0; d < 9; ++d) {
        if (cube_before[r][c][d] == 0 && cube[r][c][d] != 0) FUZZ_CHECK(placed == d + 1);
      }
    }
  }
}

void check_trial_placement(const CandidateCube& cube, const Grid& grid, TrialPick pick) {
  const CandidateCube cube_before = cube;
  Grid placed = grid;
  place_trial_value(cube, placed, pick);
  FUZZ_CHECK(cube == cube_before);
  Grid reference_placed = grid;
  reference::place_trial_value(cube, reference_placed, pick);
  FUZZ_CHECK(placed == reference_placed);
  int changed = 0;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (placed[r][c] == grid[r][c]) continue;
      ++changed;
      // The written value is one of the cell's candidates.
      FUZZ_CHECK(placed[r][c] >= 1 && placed[r][c] <= 9 && cube[r][c][placed[r][c] - 1] != 0);
    }
  }
  FUZZ_CHECK(changed <= 1);
  if (pick != TrialPick::Smaller && pick != TrialPick::Larger) FUZZ_CHECK(changed == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CandidateCube cube;
  Grid grid;
  TrialPick pick;
  decode_board(data, size, cube, grid, pick);
  FUZZ_CHECK(is_consistent(grid) == !reference::has_repeated_digit(grid));
  FUZZ_CHECK(reference::is_consistent(grid) == !reference::has_repeated_digit(grid));
  check_trial_placement(cube, grid, pick);
  // A pass, in both builds, must end where ten sweeps of the plain transcription end.
  CandidateCube pass_cube = cube, base_pass_cube = cube, reference_pass_cube = cube;
  Grid pass_grid = grid, base_pass_grid = grid, reference_pass_grid = grid;
  run_pass(pass_cube, pass_grid);
  const KernelBuild detected = engine_build();
  force_engine_build(KernelBuild::kBase);
  run_pass(base_pass_cube, base_pass_grid);
  force_engine_build(detected);
  for (int sweep = 0; sweep < kSweepsPerPass; ++sweep) {
    reference::propagate(reference_pass_cube, reference_pass_grid);
  }
  FUZZ_CHECK(pass_cube == reference_pass_cube && pass_grid == reference_pass_grid);
  FUZZ_CHECK(base_pass_cube == reference_pass_cube && base_pass_grid == reference_pass_grid);
  // So must the pass on masks, and the check it ends with must be the pairwise one.
  MaskBoard masks;
  read_board(cube, grid, masks);
  PassEnd end;
  run_checked_pass(masks, end);
  CandidateCube mask_cube;
  Grid mask_grid;
  write_board(masks, mask_cube, mask_grid);
  FUZZ_CHECK(mask_cube == reference_pass_cube && mask_grid == reference_pass_grid);
  FUZZ_CHECK(end.consistent == !reference::has_repeated_digit(reference_pass_grid));
  // A settled pass leaves a board that one more sweep does not change.
  if (end.settled) {
    CandidateCube next_cube = reference_pass_cube;
    Grid next_grid = reference_pass_grid;
    reference::propagate(next_cube, next_grid);
    FUZZ_CHECK(next_cube == reference_pass_cube && next_grid == reference_pass_grid);
  }
  for (int sweep = 0; sweep < kSweepsPerPass; ++sweep) {
    const CandidateCube cube_before = cube;
    const Grid grid_before = grid;
    propagate(cube, grid);
    check_sweep(cube_before, grid_before, cube, grid);
    // The engine must end exactly where the plain transcription of the loops ends.
    CandidateCube reference_cube = cube_before;
    Grid reference_grid = grid_before;
    reference::propagate(reference_cube, reference_grid);
    FUZZ_CHECK(cube == reference_cube);
    FUZZ_CHECK(grid == reference_grid);
    // So must the base build of the sweep, which `propagate` passes over on an AVX2 processor.
    CandidateCube base_cube = cube_before;
    Grid base_grid = grid_before;
    force_engine_build(KernelBuild::kBase);
    propagate(base_cube, base_grid);
    force_engine_build(detected);
    FUZZ_CHECK(base_cube == reference_cube);
    FUZZ_CHECK(base_grid == reference_grid);
    FUZZ_CHECK(is_consistent(grid) == !reference::has_repeated_digit(grid));
    check_trial_placement(cube, grid, pick);
  }
  return 0;
}

}  // namespace sudoku
