// The trial stage called directly: which grid it names as the random result, if any, for a larger
// candidate that holds, for one that fails while the smaller holds, and for both failing. The
// boards are a known solution with its first cell emptied and given two candidates by hand.
#include "tests/support/trial_stage.h"

#include <gtest/gtest.h>

#include "console/schedule.h"
#include "tests/support/board_text.h"

namespace sudoku {

namespace {

// A solution, known independently; its first cell holds 5, and its first row 7 and 9 as well.
const BoardRows kSolution = {"534678912", "672195348", "198342567", "859761423", "426853791",
                             "713924856", "961537284", "287419635", "345286179"};

struct Trials {
  const char* name;
  const char* candidates;  // of the emptied first cell
  enum Returned { kTrialGrid, kMainGrid, kNone } returned;
};

class RunTrialsTest : public ::testing::TestWithParam<Trials> {};

TEST_P(RunTrialsTest, ReturnsTheGridOfTheTrialThatHolds) {
  CandidateCube main_cube, trial_cube;
  init_cube(main_cube);
  Grid main_grid = grid_from_rows(kSolution);
  main_grid[0][0] = 0;
  set_candidates(main_cube, 0, 0, GetParam().candidates);
  Grid trial_grid{};
  const RandomBoard board = run_trials(main_cube, main_grid, trial_cube, trial_grid);
  const Grid* random = random_grid(board, main_grid, trial_grid);
  const Grid solution = grid_from_rows(kSolution);
  switch (GetParam().returned) {
    case Trials::kTrialGrid:
      ASSERT_EQ(random, &trial_grid);
      EXPECT_EQ(rows_of(trial_grid), rows_of(solution));
      EXPECT_EQ(main_grid[0][0], 0) << "the main board is not tried when the larger holds";
      break;
    case Trials::kMainGrid:
      ASSERT_EQ(random, &main_grid);
      EXPECT_EQ(rows_of(main_grid), rows_of(solution));
      EXPECT_EQ(trial_grid[0][0], 7) << "the trial board keeps the failed larger candidate";
      break;
    case Trials::kNone:
      EXPECT_EQ(random, nullptr);
      EXPECT_EQ(trial_grid[0][0], 9);
      EXPECT_EQ(main_grid[0][0], 7);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(FirstCell, RunTrialsTest,
                         ::testing::Values(Trials{"LargerHolds", "35", Trials::kTrialGrid},
                                           Trials{"LargerRepeatsADigitSmallerHolds", "57",
                                                  Trials::kMainGrid},
                                           Trials{"BothRepeatADigit", "79", Trials::kNone}),
                         [](const auto& info) { return std::string(info.param.name); });

// The trial stage as the whole schedule reaches it, with the main pass's own ending: its
// expectations are hand-worked boards.
struct StageCase {
  const char* name;
  BoardRows puzzle;
  BoardRows deterministic;
  BoardRows random;  // the trial board's grid: no cell has two candidates, so nothing is guessed
};

class TrialStageTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(TrialStageTest, RunsTheTrialPassOnTheBoardTheMainPassLeft) {
  CandidateCube main_cube, trial_cube;
  init_cube(main_cube);
  Grid main_grid = grid_from_rows(GetParam().puzzle);
  Grid trial_grid{};
  const ScheduleResult result = run_schedule(main_cube, main_grid, trial_cube, trial_grid);
  EXPECT_EQ(rows_of(result.deterministic), rows_of(GetParam().deterministic));
  ASSERT_EQ(result.random, RandomBoard::kTrial);
  EXPECT_EQ(rows_of(trial_grid), rows_of(GetParam().random));
}

INSTANTIATE_TEST_SUITE_P(
    WholeRuns, TrialStageTest,
    ::testing::Values(
        // Stalled: nothing to place and nine candidates everywhere; the trial pass changes
        // nothing, and the random result repeats the empty grid.
        StageCase{"Stalled",
                  {".........", ".........", ".........", ".........", ".........", ".........",
                   ".........", ".........", "........."},
                  {".........", ".........", ".........", ".........", ".........", ".........",
                   ".........", ".........", "........."},
                  {".........", ".........", ".........", ".........", ".........", ".........",
                   ".........", ".........", "........."}},
        // Unsettled after ten sweeps, and no cell with two candidates. Each sweep places what the
        // one before made possible: 1: r5c6; 2: r5c1 r6c4 r7c6; 3: r7c3 r9c9; 4: r1c2 r4c9 r9c7;
        // 5: r1c3 r2c2 r4c3 r6c1; 6: r1c1 r2c4 r2c8 r3c1 r5c8; 7: r3c4 r7c4 r7c7 r8c6; 8: eleven
        // cells; 9: r4c2 r4c6 r5c3 r5c9; 10: 9 at r1c6 and r6c5, 7 at r3c9 and r6c7, each the
        // solution's digit. Sweep 10 still wrote the grid, so the pass did not settle. Every
        // cell that holds a digit lists only that one (the tenth sweep's four were down to it
        // already), and the four left open, r1c5, r1c7,
        // r3c5 and r3c7, each still list 7, 8 and 9: the 9s and 7s of sweep 10 are struck only
        // by the next sweep. So nothing is guessed, and the first trial sweep strikes them:
        // r1c7 (row 1 has 9, column 7 has 7) and r3c5 (row 3 has 7, column 5 has 9) are left
        // with 8, r1c5 is row 1's only place for 7 and r3c7 row 3's only place for 9. The
        // random result is the puzzle's one solution; a trial pass skipped as if the main pass
        // had settled would leave the four cells empty.
        StageCase{"UnsettledWithNoTwoCandidateCell",
                  {"...2...54", "7.9.563.2", ".52....6.", "3..84.52.", "...36....", ".28..1..3",
                   "86..2..7.", "9.561.2.8", "21...8..."},
                  {"1362.9.54", "789456312", "4521.3.67", "391847526", "547362189", "628591743",
                   "863925471", "975614238", "214738695"},
                  {"136279854", "789456312", "452183967", "391847526", "547362189", "628591743",
                   "863925471", "975614238", "214738695"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace sudoku
