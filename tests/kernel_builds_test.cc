// Every build of the engine's operations against the plain transcription of the loops: base,
// AVX2, AVX-512, the generic one that processors other than x86-64 run, and the portable one in
// standard C++ only; on the integer cube, on masks and in the batch engine's lanes, and each
// chosen for the programs' own calls.
#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "engine/batch_engine.h"
#include "engine/board.h"
#include "engine/builds.h"
#include "engine/mask_board.h"
#include "reference/reference_engine.h"
#include "reference/reference_output.h"
#include "reference/reference_schedule.h"
#include "tests/support/batch_strings.h"
#include "tests/support/board_text.h"
#include "tests/support/corpus.h"
#include "tests/support/dialogue_run.h"

// The test builds' entry points, which no program calls.
#define SUDOKU_ISA kernel_portable
#include "engine/kernel/kernel.h"
#undef SUDOKU_ISA
#if defined(SUDOKU_GENERIC_KERNEL)
#define SUDOKU_ISA kernel_generic
#include "engine/kernel/kernel.h"
#undef SUDOKU_ISA
#endif

namespace sudoku {

namespace {

// A build's operations as the tests call them: for the programs' builds, the engine's own
// operations with that build chosen; for the test builds, their entry points, with the integer
// board's operations put together from them as board.cc does.
struct KernelOperations {
  void (*sweep)(CandidateCube& cube, Grid& grid);
  void (*pass)(CandidateCube& cube, Grid& grid);
  void (*place_trial_value)(const CandidateCube& cube, Grid& grid, TrialPick pick);
  void (*read_board)(const CandidateCube& cube, const Grid& grid, MaskBoard& board);
  void (*write_board)(const MaskBoard& board, CandidateCube& cube, Grid& grid);
  void (*checked_pass)(MaskBoard& board, PassEnd& end);
  void (*find_trial_cell)(const MaskBoard& board, TrialCell& cell);
  void (*schedules)(const Grid* puzzles, std::size_t count, ScheduleOutcome* outcomes);
  int (*schedule_lanes)();
};

struct KernelUnderTest {
  const char* name;
  bool (*runs)();
  bool chosen;        // a build the programs run, chosen for the test with force_engine_build
  KernelBuild build;  // which, when `chosen`
  KernelOperations operations;
};

void PrintTo(const KernelUnderTest& kernel, std::ostream* out) { *out << kernel.name; }

bool always() { return true; }

constexpr KernelOperations kEngineOperations = {
    propagate,
    [](CandidateCube& cube, Grid& grid) { run_pass(cube, grid); },
    [](const CandidateCube& cube, Grid& grid, TrialPick pick) {
      place_trial_value(cube, grid, pick);
    },
    read_board,
    write_board,
    run_checked_pass,
    find_trial_cell,
    run_schedules,
    schedule_lanes,
};

// The integer board's operations over a test build's entry points, as board.cc writes them.
template <auto read, auto write, auto sweeps, int count>
void cube_sweeps(CandidateCube& cube, Grid& grid) {
  MaskBoard board;
  read(cube, grid, board);
  PassEnd end;
  sweeps(board, count, false, end);
  write(board, cube, grid);
}

template <auto read, auto find>
void cube_trial_value(const CandidateCube& cube, Grid& grid, TrialPick pick) {
  if (pick != TrialPick::Smaller && pick != TrialPick::Larger) return;
  MaskBoard board;
  read(cube, grid, board);
  TrialCell cell;
  find(board, cell);
  if (!cell.found) return;
  const unsigned m = cell.candidates;
  grid[cell.row][cell.column] =
      pick == TrialPick::Smaller ? std::countr_zero(m) + 1 : static_cast<int>(std::bit_width(m));
}

template <auto sweeps>
void checked_pass(MaskBoard& board, PassEnd& end) {
  sweeps(board, kSweepsPerPass, true, end);
}

#define SUDOKU_TEST_BUILD_OPERATIONS(ns)                                                        \
  KernelOperations {                                                                            \
    cube_sweeps<ns::read_cube_board, ns::write_cube_board, ns::run_sweeps, 1>,                  \
        cube_sweeps<ns::read_cube_board, ns::write_cube_board, ns::run_sweeps, kSweepsPerPass>, \
        cube_trial_value<ns::read_cube_board, ns::find_mask_trial_cell>, ns::read_cube_board,   \
        ns::write_cube_board, checked_pass<ns::run_sweeps>, ns::find_mask_trial_cell,           \
        ns::run_lane_schedules, ns::puzzle_lane_count                                           \
  }

class KernelBuildTest : public ::testing::TestWithParam<KernelUnderTest> {
 protected:
  void SetUp() override {
    if (!GetParam().runs()) GTEST_SKIP() << GetParam().name << " is not built or cannot run here";
    if (GetParam().chosen) force_engine_build(GetParam().build);
  }
  void TearDown() override { force_engine_build(detected_); }

  static const KernelOperations& build() { return GetParam().operations; }

 private:
  KernelBuild detected_ = engine_build();
};

// Three passes, each after one more trial value, with the build's sweep and with the reference
// side by side; every sweep must leave both boards, cube and grid, exactly alike.
void expect_same_schedule(const KernelOperations& build, const Grid& puzzle,
                          const std::string& label) {
  CandidateCube cube, expected_cube;
  init_cube(cube);
  Grid grid = puzzle;
  for (const TrialPick pick : {TrialPick::Larger, TrialPick::Smaller, TrialPick::Larger}) {
    expected_cube = cube;
    Grid expected_grid = grid;
    for (int s = 1; s <= kSweepsPerPass; ++s) {
      build.sweep(cube, grid);
      reference::propagate(expected_cube, expected_grid);
      ASSERT_EQ(rows_of(grid), rows_of(expected_grid)) << label << " sweep " << s;
      ASSERT_TRUE(cube == expected_cube) << label << " sweep " << s;
    }
    build.place_trial_value(cube, grid, pick);
    reference::place_trial_value(expected_cube, expected_grid, pick);
    ASSERT_EQ(rows_of(grid), rows_of(expected_grid)) << label << " trial value";
  }
}

// The same three passes, each run whole by the build's pass, on the integer board and on a board
// of masks, against ten sweeps of the reference: a pass that stops early must end where the ten
// sweeps end, and the check it ends with must agree with the plain pairwise one. The trial value
// on masks goes to the cell the build's search finds.
void expect_same_passes(const KernelOperations& build, const Grid& puzzle,
                        const std::string& label) {
  CandidateCube cube, expected_cube;
  init_cube(cube);
  Grid grid = puzzle;
  MaskBoard masks;
  build.read_board(cube, grid, masks);
  for (const TrialPick pick : {TrialPick::Larger, TrialPick::Smaller, TrialPick::Larger}) {
    expected_cube = cube;
    Grid expected_grid = grid;
    build.pass(cube, grid);
    PassEnd end;
    build.checked_pass(masks, end);
    for (int s = 0; s < kSweepsPerPass; ++s) reference::propagate(expected_cube, expected_grid);
    ASSERT_EQ(rows_of(grid), rows_of(expected_grid)) << label;
    ASSERT_TRUE(cube == expected_cube) << label;
    CandidateCube mask_cube;
    Grid mask_grid;
    build.write_board(masks, mask_cube, mask_grid);
    ASSERT_EQ(rows_of(mask_grid), rows_of(expected_grid)) << label << " on masks";
    ASSERT_TRUE(mask_cube == expected_cube) << label << " on masks";
    EXPECT_EQ(end.consistent, !reference::has_repeated_digit(expected_grid)) << label;
    build.place_trial_value(cube, grid, pick);
    TrialCell cell;
    build.find_trial_cell(masks, cell);
    if (cell.found) masks.grid[cell.row][cell.column] = grid[cell.row][cell.column];
    reference::place_trial_value(expected_cube, expected_grid, pick);
    ASSERT_EQ(rows_of(grid), rows_of(expected_grid)) << label << " trial value";
    ASSERT_EQ(rows_of(masks.grid), rows_of(expected_grid)) << label << " trial value on masks";
  }
}

// Every tenth puzzle of each corpus: the reference is slow, and the fuzzer covers far more boards.
TEST_P(KernelBuildTest, MatchesTheLoopsOverBothCorpora) {
  for (const char* file : {"eased.txt", "diabolical.txt"}) {
    std::vector<CorpusPuzzle> puzzles;
    std::string error;
    ASSERT_TRUE(load_corpus(file, puzzles, error)) << error;
    for (std::size_t i = 0; i < puzzles.size(); i += 10) {
      expect_same_schedule(build(), puzzles[i].puzzle, puzzles[i].line);
      expect_same_passes(build(), puzzles[i].puzzle, puzzles[i].line);
    }
  }
}

// Boards outside any real puzzle: repeated givens (whose earlier cell loses its digit), a grid
// full of them, and an empty one; and real puzzles with a given repeated, on which the pass goes
// on placing digits around the repeat, so that a pass may stop before its tenth sweep while the
// overruled cell is cleared in every sweep.
const BoardRows kRepeatBoards[] = {
    // The first puzzle of eased.txt with its 8 at (0, 1) given again at (0, 8).
    {".8.47...8", "4.....7.5", "..7.....1", "5..21....", "8.37.64.2", "....391.6", "6.....5..",
     "2.1.....8", "....98.2."},
    // The first puzzle of diabolical.txt with its 3 at (6, 0) given again at (7, 1), in the same
    // box only.
    {".83.2..9.", "...8..1..", ".293....8", "....987..", ".7.....6.", "..674....", "3....698.",
     ".32..5...", ".1..3.54."},
    {"5.......5", ".........", ".........", ".........", ".........", ".........", ".........",
     ".........", "........."},
    {"11.......", "1........", "..1......", "...2..2..", "....3....", "3...3....", ".........",
     "......9.9", "......99."},
    {"123456789", "123456789", "123456789", "123456789", "123456789", "123456789", "123456789",
     "123456789", "123456789"},
    {".........", ".........", ".........", ".........", ".........", ".........", ".........",
     ".........", "........."},
};

TEST_P(KernelBuildTest, MatchesTheLoopsOnBoardsWithRepeatedDigits) {
  for (const BoardRows& rows : kRepeatBoards) {
    expect_same_schedule(build(), grid_from_rows(rows), rows[0]);
    expect_same_passes(build(), grid_from_rows(rows), rows[0]);
  }
}

// Every puzzle of both corpora, and every third once more with its first given repeated in its
// row (passes on such boards stop early while the repeat stays, and both trials can fail), with
// the boards of the test above among them; and what the transcription's schedule gives for each.
struct LaneCase {
  std::string label;
  Grid puzzle;
  reference::ScheduleResult expected;
};

const std::vector<LaneCase>& lane_cases() {
  static const std::vector<LaneCase> cases = [] {
    std::vector<LaneCase> all;
    const auto add = [&all](const std::string& label, const Grid& puzzle) {
      all.push_back({label, puzzle, reference::run_schedule(puzzle)});
    };
    for (const BoardRows& rows : kRepeatBoards) add(rows[0], grid_from_rows(rows));
    for (const char* file : {"eased.txt", "diabolical.txt"}) {
      std::vector<CorpusPuzzle> puzzles;
      std::string error;
      if (!load_corpus(file, puzzles, error)) return all;
      for (std::size_t i = 0; i < puzzles.size(); ++i) {
        add(puzzles[i].line, puzzles[i].puzzle);
        if (i % 3 != 0) continue;
        Grid repeated = puzzles[i].puzzle;
        for (int cell = 0; cell < kCellCount; ++cell) {
          const int r = cell / kUnitSize, c = cell % kUnitSize;
          if (repeated[r][c] == 0) continue;
          for (int k = c + 1; k < kUnitSize; ++k) {
            if (repeated[r][k] == 0) {
              repeated[r][k] = repeated[r][c];
              break;
            }
          }
          break;
        }
        add(puzzles[i].line + " repeated", repeated);
      }
    }
    return all;
  }();
  return cases;
}

// The batch engine's outcomes for the first `count` cases against the transcription's.
void expect_lane_outcomes(const KernelOperations& build, std::size_t count) {
  const std::vector<LaneCase>& cases = lane_cases();
  std::vector<Grid> puzzles;
  for (std::size_t i = 0; i < count; ++i) puzzles.push_back(cases[i].puzzle);
  std::vector<ScheduleOutcome> outcomes(count);
  build.schedules(puzzles.data(), count, outcomes.data());
  for (std::size_t i = 0; i < count; ++i) {
    const reference::ScheduleResult& expected = cases[i].expected;
    ASSERT_EQ(rows_of(grid_of(outcomes[i].deterministic)), rows_of(expected.deterministic))
        << cases[i].label << " of " << count;
    ASSERT_EQ(outcomes[i].has_random, expected.has_random) << cases[i].label << " of " << count;
    if (expected.has_random) {
      ASSERT_EQ(rows_of(grid_of(outcomes[i].random)), rows_of(expected.random))
          << cases[i].label << " of " << count;
    }
  }
}

// All the cases in one call, so that each lane takes puzzle after puzzle, passes of every length
// ending in every order; and short runs, in which lanes stay idle from the start or fall idle one
// after another at the end.
TEST_P(KernelBuildTest, RunsTheScheduleInLanesAsTheTranscription) {
  ASSERT_GT(lane_cases().size(), 40000U) << "the corpora are missing";
  expect_lane_outcomes(build(), lane_cases().size());
  const auto lanes = static_cast<std::size_t>(build().schedule_lanes());
  for (const std::size_t count :
       {std::size_t{0}, std::size_t{1}, lanes - 1, lanes, lanes + 1, 3 * lanes + 5}) {
    expect_lane_outcomes(build(), count);
  }
}

// The result line of the batch program for a puzzle, from the transcription's schedule.
std::string expected_batch_line(const Grid& puzzle) {
  const reference::ScheduleResult result = reference::run_schedule(puzzle);
  std::string line;
  for (const Grid* grid : {&result.deterministic, &result.random}) {
    if (grid == &result.random) {
      line += ' ';
      if (!result.has_random) return line + "-\n";
    }
    for (const auto& row : *grid) {
      for (const std::int32_t value : row) line += static_cast<char>('0' + value);
    }
  }
  return line + "\n";
}

// The build chosen for the operations that the programs call: the whole dialogue, printing
// included, gives the transcription's output on every tenth puzzle. The test builds are no
// build the programs can choose.
TEST_P(KernelBuildTest, GivesTheTranscriptionsOutputWhenChosen) {
  if (!GetParam().chosen) GTEST_SKIP() << GetParam().name << " is a test build only";
  for (const char* file : {"eased.txt", "diabolical.txt"}) {
    std::vector<CorpusPuzzle> puzzles;
    std::string error;
    ASSERT_TRUE(load_corpus(file, puzzles, error)) << error;
    std::string input, expected;
    for (std::size_t i = 0; i < puzzles.size(); i += 10) {
      const DialogueRun run = run_dialogue_on(matrix_input(puzzles[i].puzzle));
      EXPECT_EQ(run.out, reference::dialogue_output(puzzles[i].puzzle)) << puzzles[i].line;
      input += puzzles[i].line + "\n";
      expected += expected_batch_line(puzzles[i].puzzle);
    }
    // The batch program, on two threads, through the same calls.
    StringOpener opener;
    opener.files["-"] = input;
    BatchOptions options;
    options.jobs = 2;
    const BatchResult batch = run_batch_on(options, opener);
    EXPECT_EQ(batch.status, kBatchSuccess) << file;
    EXPECT_TRUE(batch.out == expected) << file;
  }
}

const KernelUnderTest kBuilds[] = {
    {"base", always, true, KernelBuild::kBase, kEngineOperations},
    {"avx2", avx2_kernel_runs, true, KernelBuild::kAvx2, kEngineOperations},
    {"avx512", avx512_kernel_runs, true, KernelBuild::kAvx512, kEngineOperations},
#if defined(SUDOKU_GENERIC_KERNEL)
    {"generic", always, false, KernelBuild::kBase, SUDOKU_TEST_BUILD_OPERATIONS(kernel_generic)},
#endif
    {"portable", always, false, KernelBuild::kBase, SUDOKU_TEST_BUILD_OPERATIONS(kernel_portable)},
};

INSTANTIATE_TEST_SUITE_P(Builds, KernelBuildTest, ::testing::ValuesIn(kBuilds),
                         [](const auto& info) { return std::string(info.param.name); });

// The dispatch picks the AVX2 build exactly where the processor has AVX2, on every platform.
TEST(KernelDispatch, RunsTheAvx2BuildWhereTheProcessorHasIt) {
  if (!avx2_kernel_built()) GTEST_SKIP() << "the AVX2 build is not built";
#if defined(__GNUC__) && (defined(__x86_64__) || defined(_M_X64))
  EXPECT_EQ(avx2_kernel_runs(), __builtin_cpu_supports("avx2") != 0);
#endif
}

// And the AVX-512 build exactly where the processor and the system support x86-64-v4, which
// GCC's run-time library finds out for itself.
TEST(KernelDispatch, RunsTheAvx512BuildWhereTheProcessorHasIt) {
  if (!avx512_kernel_built()) GTEST_SKIP() << "the AVX-512 build is not built";
#if defined(__GNUC__) && !defined(__clang__) && (defined(__x86_64__) || defined(_M_X64))
  EXPECT_EQ(avx512_kernel_runs(), __builtin_cpu_supports("x86-64-v4") != 0);
#endif
}

// The operations run the most capable build that runs here.
TEST(KernelDispatch, ChoosesTheWidestBuildThatRuns) {
  KernelBuild expected = KernelBuild::kBase;
  if (avx2_kernel_runs()) expected = KernelBuild::kAvx2;
  if (avx512_kernel_runs()) expected = KernelBuild::kAvx512;
  EXPECT_EQ(engine_build(), expected);
}

}  // namespace

}  // namespace sudoku
