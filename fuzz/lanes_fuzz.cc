// Fuzzes the batch engine against the plain transcription's schedule: the fuzzer's bytes are
// puzzles, 81 bytes each (a digit character as its digit, '.' as an empty cell, any other byte
// taken modulo 10), run side by side in the lanes of every build that runs here, each of which
// must give every puzzle exactly the transcription's deterministic and random grids.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/batch_engine.h"
#include "engine/board.h"
#include "engine/builds.h"
#include "fuzz/fuzz_check.h"
#include "reference/reference_schedule.h"

namespace sudoku {

namespace {

Grid decode_puzzle(const std::uint8_t* bytes) {
  Grid grid;
  for (int i = 0; i < kCellCount; ++i) {
    const int byte = bytes[i];
    const int value = byte >= '0' && byte <= '9' ? byte - '0' : byte == '.' ? 0 : byte % 10;
    grid[i / kUnitSize][i % kUnitSize] = value;
  }
  return grid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<Grid> puzzles;
  puzzles.reserve(size / kCellCount);
  for (std::size_t at = 0; at + kCellCount <= size; at += kCellCount) {
    puzzles.push_back(decode_puzzle(data + at));
  }
  std::vector<reference::ScheduleResult> expected;
  expected.reserve(puzzles.size());
  for (const Grid& puzzle : puzzles) expected.push_back(reference::run_schedule(puzzle));
  const bool runs[] = {true, avx2_kernel_runs(), avx512_kernel_runs()};
  const KernelBuild builds[] = {KernelBuild::kBase, KernelBuild::kAvx2, KernelBuild::kAvx512};
  const KernelBuild detected = engine_build();
  std::vector<ScheduleOutcome> outcomes(puzzles.size());
  for (int b = 0; b < 3; ++b) {
    if (!runs[b]) continue;
    force_engine_build(builds[b]);
    run_schedules(puzzles.data(), puzzles.size(), outcomes.data());
    force_engine_build(detected);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      FUZZ_CHECK(grid_of(outcomes[i].deterministic) == expected[i].deterministic);
      FUZZ_CHECK(outcomes[i].has_random == expected[i].has_random);
      if (expected[i].has_random) FUZZ_CHECK(grid_of(outcomes[i].random) == expected[i].random);
    }
  }
  return 0;
}

}  // namespace sudoku
