// Every build of the sweep and the pass against the plain transcription of the loops: base, AVX2,
// the generic one that processors other than x86-64 run, and the portable one in standard C++ only.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/sweep.h"
#include "reference/reference_engine.h"
#include "tests/board_text.h"
#include "tests/corpus.h"

// Built for this test only.
void portable_sweep(CandidateCube& cube, Grid& grid);
void portable_pass(CandidateCube& cube, Grid& grid);
#if defined(SUDOKU_GENERIC_SWEEP)
void generic_sweep(CandidateCube& cube, Grid& grid);
void generic_pass(CandidateCube& cube, Grid& grid);
#endif

namespace {

using Sweep = void (*)(CandidateCube&, Grid&);

struct SweepBuild {
  const char* name;
  Sweep sweep;
  Sweep pass;
  bool (*runs)();
};

void PrintTo(const SweepBuild& build, std::ostream* out) { *out << build.name; }

bool always() { return true; }

class SweepBuildTest : public ::testing::TestWithParam<SweepBuild> {
 protected:
  void SetUp() override {
    if (!GetParam().runs()) GTEST_SKIP() << GetParam().name << " is not built or cannot run here";
  }
};

// Three passes, each after one more trial value, with `sweep` and with the reference side by
// side; every sweep must leave both boards, cube and grid, exactly alike.
void expect_same_schedule(Sweep sweep, const Grid& puzzle, const std::string& label) {
  CandidateCube cube, expected_cube;
  init_cube(cube);
  Grid grid = puzzle;
  for (const TrialPick pick : {TrialPick::Larger, TrialPick::Smaller, TrialPick::Larger}) {
    expected_cube = cube;
    Grid expected_grid = grid;
    for (int s = 1; s <= kSweepsPerPass; ++s) {
      sweep(cube, grid);
      reference::propagate(expected_cube, expected_grid);
      ASSERT_EQ(rows_of(grid), rows_of(expected_grid)) << label << " sweep " << s;
      ASSERT_TRUE(cube == expected_cube) << label << " sweep " << s;
    }
    place_trial_value(cube, grid, pick);
  }
}

// The same three passes, each run whole by `pass`, against ten sweeps of the reference.
void expect_same_passes(Sweep pass, const Grid& puzzle, const std::string& label) {
  CandidateCube cube, expected_cube;
  init_cube(cube);
  Grid grid = puzzle;
  for (const TrialPick pick : {TrialPick::Larger, TrialPick::Smaller, TrialPick::Larger}) {
    expected_cube = cube;
    Grid expected_grid = grid;
    pass(cube, grid);
    for (int s = 0; s < kSweepsPerPass; ++s) reference::propagate(expected_cube, expected_grid);
    ASSERT_EQ(rows_of(grid), rows_of(expected_grid)) << label;
    ASSERT_TRUE(cube == expected_cube) << label;
    place_trial_value(cube, grid, pick);
  }
}

// Every tenth puzzle of each corpus: the reference is slow, and the fuzzer covers far more boards.
TEST_P(SweepBuildTest, MatchesTheLoopsOverBothCorpora) {
  for (const char* file : {"eased.txt", "diabolical.txt"}) {
    std::vector<CorpusPuzzle> puzzles;
    std::string error;
    ASSERT_TRUE(load_corpus(file, puzzles, error)) << error;
    for (std::size_t i = 0; i < puzzles.size(); i += 10) {
      expect_same_schedule(GetParam().sweep, puzzles[i].puzzle, puzzles[i].line);
      expect_same_passes(GetParam().pass, puzzles[i].puzzle, puzzles[i].line);
    }
  }
}

// Boards outside any real puzzle: repeated givens (whose earlier cell loses its digit), a grid
// full of them, and an empty one.
TEST_P(SweepBuildTest, MatchesTheLoopsOnBoardsWithRepeatedDigits) {
  const std::vector<BoardRows> boards = {
      {"5.......5", ".........", ".........", ".........", ".........", ".........", ".........",
       ".........", "........."},
      {"11.......", "1........", "..1......", "...2..2..", "....3....", "3...3....", ".........",
       "......9.9", "......99."},
      {"123456789", "123456789", "123456789", "123456789", "123456789", "123456789", "123456789",
       "123456789", "123456789"},
      {".........", ".........", ".........", ".........", ".........", ".........", ".........",
       ".........", "........."},
  };
  for (const BoardRows& rows : boards) {
    expect_same_schedule(GetParam().sweep, grid_from_rows(rows), rows[0]);
    expect_same_passes(GetParam().pass, grid_from_rows(rows), rows[0]);
  }
}

const SweepBuild kBuilds[] = {
    {"base", base_sweep, base_pass, always},
    {"avx2", avx2_sweep, avx2_pass, avx2_sweep_runs},
#if defined(SUDOKU_GENERIC_SWEEP)
    {"generic", generic_sweep, generic_pass, always},
#endif
    {"portable", portable_sweep, portable_pass, always},
};

INSTANTIATE_TEST_SUITE_P(Builds, SweepBuildTest, ::testing::ValuesIn(kBuilds),
                         [](const auto& info) { return std::string(info.param.name); });

// The dispatch picks the AVX2 build exactly where the processor has AVX2, on every platform.
TEST(SweepDispatch, RunsTheAvx2BuildWhereTheProcessorHasIt) {
  if (!avx2_sweep_built()) GTEST_SKIP() << "the AVX2 build is not built";
#if defined(__GNUC__) && (defined(__x86_64__) || defined(_M_X64))
  EXPECT_EQ(avx2_sweep_runs(), __builtin_cpu_supports("avx2") != 0);
#endif
}

}  // namespace
