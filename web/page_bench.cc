// The schedule timed in WebAssembly, as the native BM_Schedule times it: the puzzles are read
// once, then each run solves every one of them from its grid as given.
#include <cstdint>
#include <vector>

#include "console/schedule.h"
#include "web/kept_puzzles.h"

namespace sudoku {

namespace {

std::vector<Grid> puzzles;

}  // namespace

extern "C" {

// Keeps `count` puzzles given as 81 digits each, one after another, '0' for an empty cell.
void page_bench_load(const char* digits, int count) { keep_puzzles(digits, count, puzzles); }

// Runs the schedule on every kept puzzle and returns how many had a random result, so that the
// work cannot be left out.
int page_bench_run() {
  CandidateCube a;
  Grid b;
  CandidateCube c;
  Grid d;
  int with_random = 0;
  for (const Grid& puzzle : puzzles) {
    b = puzzle;
    with_random += run_schedule(a, b, c, d).random != RandomBoard::kNone ? 1 : 0;
  }
  return with_random;
}

}  // extern "C"

}  // namespace sudoku
