// The engine as the page's build compiles it, against the plain transcription of the loops, in
// the same WebAssembly: every sweep of a pass, the pass itself and the whole schedule, so that a
// vector form of the sweep is used on the web only while it gives what the loops give.
#include <cstdint>
#include <vector>

#include "console/schedule.h"
#include "engine/board.h"
#include "reference/reference_engine.h"
#include "reference/reference_schedule.h"
#include "web/kept_puzzles.h"

namespace sudoku {

namespace {

std::vector<Grid> puzzles;

// Ten single sweeps of the engine and of the transcription from the same board, compared after
// each one, then the engine's pass compared with the transcription's ten sweeps.
bool sweeps_agree(const Grid& puzzle) {
  CandidateCube cube;
  init_cube(cube);
  Grid grid = puzzle;
  CandidateCube plain_cube = cube;
  Grid plain_grid = puzzle;
  for (int sweep = 0; sweep < kSweepsPerPass; ++sweep) {
    propagate(cube, grid);
    reference::propagate(plain_cube, plain_grid);
    if (cube != plain_cube || grid != plain_grid) return false;
  }
  init_cube(cube);
  grid = puzzle;
  run_pass(cube, grid);
  return cube == plain_cube && grid == plain_grid;
}

bool schedule_agrees(const Grid& puzzle) {
  CandidateCube a;
  Grid b = puzzle;
  CandidateCube c;
  Grid d;
  const ScheduleResult result = run_schedule(a, b, c, d);
  const Grid& deterministic = result.deterministic;
  const RandomBoard random = result.random;
  const reference::ScheduleResult plain = reference::run_schedule(puzzle);
  const Grid* random_result = random_grid(random, b, d);
  if (deterministic != plain.deterministic || (random_result != nullptr) != plain.has_random) {
    return false;
  }
  return random_result == nullptr || *random_result == plain.random;
}

// The puzzle with one more copy of a given digit: the first given that has an empty cell in its
// row is written there too, so that the row repeats it.
Grid with_repeated_digit(const Grid& puzzle) {
  Grid grid = puzzle;
  for (auto& row : grid) {
    for (const std::int32_t value : row) {
      if (value == 0) continue;
      for (std::int32_t& cell : row) {
        if (cell == 0) {
          cell = value;
          return grid;
        }
      }
    }
  }
  return grid;
}

}  // namespace

extern "C" {

// Keeps `count` puzzles given as 81 digits each, one after another, '0' for an empty cell.
void check_load(const char* digits, int count) { keep_puzzles(digits, count, puzzles); }

// The index of the first kept puzzle on which the engine and the transcription differ, as given
// or with a repeated digit, or -1 when they agree on all of them.
int check_run() {
  for (std::size_t p = 0; p < puzzles.size(); ++p) {
    const Grid repeated = with_repeated_digit(puzzles[p]);
    if (!sweeps_agree(puzzles[p]) || !schedule_agrees(puzzles[p]) || !sweeps_agree(repeated) ||
        !schedule_agrees(repeated)) {
      return static_cast<int>(p);
    }
  }
  return -1;
}

}  // extern "C"

}  // namespace sudoku
