// The schedule timed in WebAssembly, as the native BM_Schedule times it: the puzzles are read
// once, then each run solves every one of them from its grid as given.
#include <cstdint>
#include <vector>

#include "console/schedule.h"

namespace {

std::vector<Grid> puzzles;

}  // namespace

extern "C" {

// Keeps `count` puzzles given as 81 digits each, one after another, '0' for an empty cell.
void page_bench_load(const char* digits, int count) {
  puzzles.assign(static_cast<std::size_t>(count), Grid{});
  for (std::size_t p = 0; p < puzzles.size(); ++p) {
    for (int cell = 0; cell < kUnitSize * kUnitSize; ++cell) {
      puzzles[p][cell / kUnitSize][cell % kUnitSize] = digits[p * 81 + cell] - '0';
    }
  }
}

// Runs the schedule on every kept puzzle and returns how many had a random result, so that the
// work cannot be left out.
int page_bench_run() {
  CandidateCube a;
  Grid b;
  CandidateCube c;
  Grid d;
  Grid deterministic;
  RandomBoard random = RandomBoard::kNone;
  int with_random = 0;
  for (const Grid& puzzle : puzzles) {
    b = puzzle;
    run_schedule(a, b, c, d, deterministic, random);
    with_random += random != RandomBoard::kNone ? 1 : 0;
  }
  return with_random;
}

}  // extern "C"
