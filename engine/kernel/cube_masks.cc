// Between the integer cube and masks, the integer board's operations as thin forms over the
// operations on masks, and the table of one build's entry points.
#include <bit>

#include "engine/board.h"
#include "engine/builds.h"
#include "engine/kernel/mask_lines.h"
#include "engine/kernel/masks.h"
#include "engine/mask_board.h"

namespace sudoku {

inline namespace SUDOKU_ISA {

void read_mask_line(const std::array<std::array<std::int32_t, kUnitSize>, kUnitSize>& row,
                    std::uint16_t* line) {
  std::uint64_t cells_0_3 = 0, cells_4_7 = 0;  // the masks of cells 0 to 7, four to a word
  for (int c = 0; c < 4; ++c) {
    cells_0_3 |= std::uint64_t{candidate_mask(row[c])} << (16 * c);
    cells_4_7 |= std::uint64_t{candidate_mask(row[c + 4])} << (16 * c);
  }
  store(line, half_lanes(cells_0_3, cells_4_7), candidate_mask(row[8]));
}

void read_masks(const CandidateCube& cube, MaskLines& masks) {
  for (int r = 0; r < kUnitSize; ++r) read_mask_line(cube[r], masks.lines[r]);
}

namespace {

// Rewrites the cells whose mask is no longer what it was.
void write_masks(const MaskLines& masks, const MaskLines& before, CandidateCube& cube) {
  for (int r = 0; r < kUnitSize; ++r) {
    for (unsigned cells = differing_lanes(masks.lines[r], before.lines[r]); cells != 0;
         cells &= cells - 1) {
      const int c = std::countr_zero(cells);
      write_slots(cube[r][c].data(), masks.lines[r][c]);
    }
  }
}

// `count` sweeps on the integer board: its cube is read into masks once and written back once.
void run_cube_sweeps(CandidateCube& cube, Grid& grid, int count) {
  MaskBoard board;
  MaskLines before;
  read_masks(cube, before);
  board.cube = before;
  board.grid = grid;
  run_sweeps(board, count, false);
  write_masks(board.cube, before, cube);
  grid = board.grid;
}

void sweep(CandidateCube& cube, Grid& grid) { run_cube_sweeps(cube, grid, 1); }

void pass(CandidateCube& cube, Grid& grid) { run_cube_sweeps(cube, grid, kSweepsPerPass); }

PassEnd mask_pass(MaskBoard& board, bool check) { return run_sweeps(board, kSweepsPerPass, check); }

void read_cube_board(const CandidateCube& cube, const Grid& grid, MaskBoard& board) {
  read_masks(cube, board.cube);
  board.grid = grid;
}

void write_cube_board(const MaskBoard& board, CandidateCube& cube, Grid& grid) {
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) write_slots(cube[r][c].data(), board.cube.lines[r][c]);
  }
  grid = board.grid;
}

}  // namespace

// Named after the instruction set they are built for: base_build, avx2_build, avx512_build.
#define SUDOKU_NAMED(isa, what) SUDOKU_PASTE(isa, what)
#define SUDOKU_PASTE(isa, what) isa##_##what

}  // namespace SUDOKU_ISA

const EngineBuild& SUDOKU_NAMED(SUDOKU_ISA, build)() {
  static constexpr EngineBuild kBuild = {sweep,
                                         pass,
                                         mask_pass,
                                         watched_pass,
                                         find_mask_trial_cell,
                                         place_cube_trial_value,
                                         place_mask_trial_value,
                                         read_cube_board,
                                         write_cube_board,
                                         run_lane_schedules,
                                         kPuzzleLanes};
  return kBuild;
}

}  // namespace sudoku
