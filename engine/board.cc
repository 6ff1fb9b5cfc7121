// The engine's operations written once over the chosen build's (builds.cc): filling and copying
// boards, the trial value on masks, and the integer board's operations, which read the cube into
// masks, run the operation there and write it back.
#include "engine/board.h"

#include <bit>
#include <cstring>

#include "engine/builds.h"
#include "engine/mask_board.h"

namespace sudoku {

void init_cube(CandidateCube& cube) {
  for (auto& row : cube) {
    for (auto& slots : row) {
      for (int d = 0; d < kUnitSize; ++d) {
        slots[d] = d + 1;
      }
    }
  }
}

void copy_board(const CandidateCube& from_cube, const Grid& from_grid, CandidateCube& to_cube,
                Grid& to_grid) {
  to_grid = from_grid;
  to_cube = from_cube;
}

namespace {

// Row by row, which the compiler copies in registers: one copy of the whole grid would be a string
// instruction, whose start costs more than the copy on most processors, once or twice a puzzle.
void copy_grid(const Grid& from, Grid& to) {
  for (int r = 0; r < kUnitSize; ++r) std::memcpy(to[r].data(), from[r].data(), sizeof to[r]);
}

}  // namespace

void init_board(const Grid& puzzle, MaskBoard& board) {
  constexpr std::uint16_t kAllDigits = 0x1FF;
  for (auto& line : board.cube.lines) {
    for (int k = 0; k < kLanes; ++k) line[k] = k < kUnitSize ? kAllDigits : 0;
  }
  copy_grid(puzzle, board.grid);
}

void copy_board(const MaskBoard& from, MaskBoard& to) {
  for (int r = 0; r < kUnitSize; ++r) {
    std::memcpy(to.cube.lines[r], from.cube.lines[r], sizeof to.cube.lines[r]);
  }
  copy_grid(from.grid, to.grid);
}

void place_trial_value(MaskBoard& board, TrialPick pick, TrialCell& written) {
  written = {false, 0, 0, 0};
  if (pick != TrialPick::Smaller && pick != TrialPick::Larger) return;
  find_trial_cell(board, written);
  if (!written.found) return;
  const unsigned candidates = written.candidates;
  board.grid[written.row][written.column] = static_cast<std::int32_t>(
      pick == TrialPick::Smaller ? std::countr_zero(candidates) + 1 : std::bit_width(candidates));
}

void propagate(CandidateCube& cube, Grid& grid) {
  MaskBoard board;
  read_board(cube, grid, board);
  PassEnd end;
  run_engine_sweeps(board, 1, false, end);
  write_board(board, cube, grid);
}

void run_pass(CandidateCube& cube, Grid& grid) {
  MaskBoard board;
  read_board(cube, grid, board);
  run_pass(board);
  write_board(board, cube, grid);
}

// The cube is only read: the value written is the one the board of masks got.
void place_trial_value(const CandidateCube& cube, Grid& grid, TrialPick pick) {
  MaskBoard board;
  read_board(cube, grid, board);
  TrialCell written;
  place_trial_value(board, pick, written);
  if (written.found) grid[written.row][written.column] = board.grid[written.row][written.column];
}

}  // namespace sudoku
