// Benchmarks of the engine: the whole schedule per puzzle without I/O, and each operation.
// Usage: sudoku_bench PUZZLE_FILE [benchmark flags]
//        sudoku_bench PUZZLE_FILE --engine_build   (names the build of the engine that runs here)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "console/schedule.h"
#include "engine/batch_engine.h"
#include "engine/board.h"
#include "engine/builds.h"
#include "engine/grid_line.h"
#include "engine/mask_board.h"
#include "reference/reference_schedule.h"

namespace sudoku {

namespace {

std::vector<Grid> g_puzzles;

// The puzzle that opens each line, in its one-line form.
bool load_puzzles(const char* path) {
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    Grid grid;
    if (line.size() >= kCellCount && read_grid_line(line.data(), grid)) g_puzzles.push_back(grid);
  }
  return !g_puzzles.empty();
}

// The boards as the deterministic pass leaves them, for the operations that come after it.
struct PassedBoard {
  CandidateCube cube;
  Grid grid;
};

const std::vector<PassedBoard>& passed_boards() {
  static const std::vector<PassedBoard> boards = [] {
    std::vector<PassedBoard> result(g_puzzles.size());
    for (std::size_t i = 0; i < g_puzzles.size(); ++i) {
      init_cube(result[i].cube);
      result[i].grid = g_puzzles[i];
      run_pass(result[i].cube, result[i].grid);
    }
    return result;
  }();
  return boards;
}

// Runs `schedule` on each puzzle, as given, in every iteration.
template <typename Schedule>
void schedule_each_puzzle(benchmark::State& state, Schedule schedule) {
  for (auto _ : state) {
    for (const Grid& puzzle : g_puzzles) {
      schedule(puzzle);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * g_puzzles.size()));
}

// The whole schedule on the console program's boards, integer cubes.
void BM_Schedule(benchmark::State& state) {
  CandidateCube main_cube, trial_cube;
  Grid main_grid, trial_grid;
  schedule_each_puzzle(state, [&](const Grid& puzzle) {
    main_grid = puzzle;
    benchmark::DoNotOptimize(run_schedule(main_cube, main_grid, trial_cube, trial_grid));
  });
}
BENCHMARK(BM_Schedule)->Unit(benchmark::kMillisecond);

// The same schedule on boards of masks, one puzzle at a time, as the line engine runs it for
// the explaining program and the page.
void BM_MaskSchedule(benchmark::State& state) {
  MaskBoard main_board, trial_board;
  schedule_each_puzzle(state, [&](const Grid& puzzle) {
    benchmark::DoNotOptimize(run_schedule(puzzle, main_board, trial_board));
  });
}
BENCHMARK(BM_MaskSchedule)->Unit(benchmark::kMillisecond);

// The schedule in the batch engine's lanes, as the batch program runs it: the puzzles handed
// over kScheduleGroup at a time.
void BM_BatchSchedule(benchmark::State& state) {
  std::vector<ScheduleOutcome> outcomes(kScheduleGroup);
  for (auto _ : state) {
    for (std::size_t first = 0; first < g_puzzles.size(); first += kScheduleGroup) {
      const std::size_t count = std::min(kScheduleGroup, g_puzzles.size() - first);
      run_schedules(&g_puzzles[first], count, outcomes.data());
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * g_puzzles.size()));
}
BENCHMARK(BM_BatchSchedule)->Unit(benchmark::kMillisecond);

// The batch schedule on each build of the engine that runs here, chosen in place of the detected
// one: BM_BatchScheduleOn/base, /avx2, /avx512.
void BM_BatchScheduleOn(benchmark::State& state, KernelBuild build) {
  const KernelBuild detected = engine_build();
  force_engine_build(build);
  BM_BatchSchedule(state);
  force_engine_build(detected);
}

void register_builds() {
  benchmark::RegisterBenchmark("BM_BatchScheduleOn/base", BM_BatchScheduleOn, KernelBuild::kBase)
      ->Unit(benchmark::kMillisecond);
  if (avx2_kernel_runs()) {
    benchmark::RegisterBenchmark("BM_BatchScheduleOn/avx2", BM_BatchScheduleOn, KernelBuild::kAvx2)
        ->Unit(benchmark::kMillisecond);
  }
  if (avx512_kernel_runs()) {
    benchmark::RegisterBenchmark("BM_BatchScheduleOn/avx512", BM_BatchScheduleOn,
                                 KernelBuild::kAvx512)
        ->Unit(benchmark::kMillisecond);
  }
}

// The same schedule with the engine's operations transcribed plainly from their definitions:
// the yardstick for both, measured in the same run.
void BM_ReferenceSchedule(benchmark::State& state) {
  schedule_each_puzzle(
      state, [](const Grid& puzzle) { benchmark::DoNotOptimize(reference::run_schedule(puzzle)); });
}
BENCHMARK(BM_ReferenceSchedule)->Unit(benchmark::kMillisecond);

// Runs `work` on a fresh board of each puzzle as given: a full cube and the puzzle's grid.
template <typename Work>
void on_each_puzzle(benchmark::State& state, Work work) {
  CandidateCube cube;
  Grid grid;
  for (auto _ : state) {
    for (const Grid& puzzle : g_puzzles) {
      init_cube(cube);
      grid = puzzle;
      work(cube, grid);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * g_puzzles.size()));
}

// The deterministic pass on each puzzle as given.
void BM_Pass(benchmark::State& state) {
  on_each_puzzle(state, [](CandidateCube& cube, Grid& grid) { run_pass(cube, grid); });
}
BENCHMARK(BM_Pass)->Unit(benchmark::kMillisecond);

// The same pass as ten sweeps, none of them skipped.
void BM_TenSweeps(benchmark::State& state) {
  on_each_puzzle(state, [](CandidateCube& cube, Grid& grid) {
    for (int s = 0; s < kSweepsPerPass; ++s) propagate(cube, grid);
  });
}
BENCHMARK(BM_TenSweeps)->Unit(benchmark::kMillisecond);

// One sweep, on each puzzle as given (the first sweep of a pass, the costliest).
void BM_Propagate(benchmark::State& state) { on_each_puzzle(state, propagate); }
BENCHMARK(BM_Propagate)->Unit(benchmark::kMillisecond);

// One sweep on the boards the deterministic pass left (a later sweep of a pass).
void BM_PropagateSettled(benchmark::State& state) {
  const std::vector<PassedBoard>& boards = passed_boards();
  PassedBoard board;
  for (auto _ : state) {
    for (const PassedBoard& passed : boards) {
      board = passed;
      propagate(board.cube, board.grid);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * boards.size()));
}
BENCHMARK(BM_PropagateSettled)->Unit(benchmark::kMillisecond);

void BM_InitCube(benchmark::State& state) {
  CandidateCube cube;
  for (auto _ : state) {
    init_cube(cube);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_InitCube);

void BM_CopyBoard(benchmark::State& state) {
  const PassedBoard& from = passed_boards().front();
  PassedBoard to;
  for (auto _ : state) {
    copy_board(from.cube, from.grid, to.cube, to.grid);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyBoard);

void BM_IsConsistent(benchmark::State& state) {
  const std::vector<PassedBoard>& boards = passed_boards();
  for (auto _ : state) {
    for (const PassedBoard& board : boards) benchmark::DoNotOptimize(is_consistent(board.grid));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * boards.size()));
}
BENCHMARK(BM_IsConsistent)->Unit(benchmark::kMicrosecond);

void BM_PlaceTrialValue(benchmark::State& state) {
  const std::vector<PassedBoard>& boards = passed_boards();
  Grid grid;
  for (auto _ : state) {
    for (const PassedBoard& board : boards) {
      grid = board.grid;
      place_trial_value(board.cube, grid, TrialPick::Larger);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * boards.size()));
}
BENCHMARK(BM_PlaceTrialValue)->Unit(benchmark::kMicrosecond);

// The build of the engine that the programs run here, by the name of its instruction set.
const char* engine_build_name() {
  if (engine_build() == KernelBuild::kAvx512) return "AVX-512";
  if (engine_build() == KernelBuild::kAvx2) return "AVX2";
  return "base";
}

}  // namespace

int run_program(int argc, char** argv) {
  if (argc < 2 || !load_puzzles(argv[1])) {
    std::fprintf(stderr, "usage: %s PUZZLE_FILE [--engine_build | benchmark flags]\n", argv[0]);
    return 2;
  }
  // Which build the benchmarks measure, for the scripts that report them.
  if (argc == 3 && std::string(argv[2]) == "--engine_build") {
    std::printf("%s, %d puzzles a vector\n", engine_build_name(), schedule_lanes());
    return 0;
  }
  benchmark::AddCustomContext("engine_build", engine_build_name());
  argv[1] = argv[0];
  ++argv;
  --argc;
  register_builds();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace sudoku

int main(int argc, char** argv) { return sudoku::run_program(argc, argv); }
