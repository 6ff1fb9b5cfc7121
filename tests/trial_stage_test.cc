// The trial stage called directly: which grid it names as the random result, if any, for a larger
// candidate that holds, for one that fails while the smaller holds, and for both failing. The
// boards are a known solution with its first cell emptied and given two candidates by hand.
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

}  // namespace

}  // namespace sudoku
