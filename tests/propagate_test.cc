// One propagation sweep on hand-worked boards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board.h"
#include "tests/support/board_text.h"

namespace sudoku {

namespace {

const BoardRows kEmpty = {".........", ".........", ".........", ".........", ".........",
                          ".........", ".........", ".........", "........."};

// A complete, correct grid.
const BoardRows kSolution = {"534678912", "672195348", "198342567", "859761423", "426853791",
                             "713924856", "961537284", "287419635", "345286179"};

bool shares_unit(int r1, int c1, int r2, int c2) {
  return r1 == r2 || c1 == c2 || (r1 / 3 == r2 / 3 && c1 / 3 == c2 / 3);
}

TEST(Propagate, EmptyBoardStaysEmptyWithAllCandidates) {
  CandidateCube cube;
  init_cube(cube);
  Grid grid = grid_from_rows(kEmpty);
  for (int sweep = 0; sweep < 25; ++sweep) propagate(cube, grid);
  EXPECT_EQ(rows_of(grid), rows_of(kEmpty));
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) EXPECT_EQ(candidates_of(cube, r, c), "123456789");
  }
}

TEST(Propagate, CompleteGridIsKeptAndEachCellListsOnlyItsDigit) {
  CandidateCube cube;
  init_cube(cube);
  Grid grid = grid_from_rows(kSolution);
  propagate(cube, grid);
  EXPECT_EQ(rows_of(grid), rows_of(kSolution));
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      EXPECT_EQ(candidates_of(cube, r, c), std::string(1, kSolution[r][c]));
    }
  }
}

TEST(Propagate, SingleGivenLeavesItsTwentyPeersAndPlacesNothing) {
  CandidateCube cube;
  init_cube(cube);
  Grid grid = grid_from_rows(kEmpty);
  grid[4][5] = 6;
  propagate(cube, grid);
  int peers = 0;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (r == 4 && c == 5) {
        EXPECT_EQ(candidates_of(cube, r, c), "6");
      } else if (shares_unit(r, c, 4, 5)) {
        ++peers;
        EXPECT_EQ(candidates_of(cube, r, c), "12345789") << r << "," << c;
      } else {
        EXPECT_EQ(candidates_of(cube, r, c), "123456789") << r << "," << c;
      }
      EXPECT_EQ(grid[r][c], r == 4 && c == 5 ? 6 : 0);
    }
  }
  EXPECT_EQ(peers, 20);
}

// One digit given twice in one unit and nothing else: the later cell in row-major order clears
// the earlier one's only candidate, so the earlier cell ends with none; the grid stays as given.
struct RepeatedGiven {
  const char* name;
  int first_row, first_column, second_row, second_column;
};

class RepeatedGivenTest : public ::testing::TestWithParam<RepeatedGiven> {};

TEST_P(RepeatedGivenTest, EarlierCellLosesEveryCandidate) {
  const RepeatedGiven& given = GetParam();
  CandidateCube cube;
  init_cube(cube);
  Grid grid = grid_from_rows(kEmpty);
  grid[given.first_row][given.first_column] = 5;
  grid[given.second_row][given.second_column] = 5;
  const Grid before = grid;
  propagate(cube, grid);
  EXPECT_EQ(candidates_of(cube, given.first_row, given.first_column), "");
  EXPECT_EQ(candidates_of(cube, given.second_row, given.second_column), "5");
  EXPECT_EQ(rows_of(grid), rows_of(before));
  propagate(cube, grid);
  EXPECT_EQ(rows_of(grid), rows_of(before));
}

INSTANTIATE_TEST_SUITE_P(Units, RepeatedGivenTest,
                         ::testing::Values(RepeatedGiven{"Row", 0, 2, 0, 6},
                                           RepeatedGiven{"Column", 1, 3, 7, 3},
                                           RepeatedGiven{"BoxTopRightAndBottomLeft", 0, 2, 2, 0},
                                           RepeatedGiven{"BoxLaterRowEarlierColumn", 0, 1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Steps 4 to 6 on a cube set up by hand with an empty grid: the target cell is made the one cell
// of its row, its column and its box where some digits are possible, so that they are unique
// there. The last write of the sweep stands: the largest digit within one step, and step 6 over
// step 5 over step 4.
struct UniqueInUnits {
  const char* name;
  int row, column;
  const char* row_digits;
  const char* column_digits;
  const char* box_digits;
  std::int32_t expected;
};

void remove_digit(CandidateCube& cube, int r, int c, char digit) { cube[r][c][digit - '1'] = 0; }

class UniqueInUnitsTest : public ::testing::TestWithParam<UniqueInUnits> {};

TEST_P(UniqueInUnitsTest, LastWriteOfTheSweepStands) {
  const UniqueInUnits& place = GetParam();
  CandidateCube cube;
  init_cube(cube);
  for (int k = 0; k < 9; ++k) {
    for (const char* d = place.row_digits; *d != '\0'; ++d) {
      if (k != place.column) remove_digit(cube, place.row, k, *d);
    }
    for (const char* d = place.column_digits; *d != '\0'; ++d) {
      if (k != place.row) remove_digit(cube, k, place.column, *d);
    }
    const int r = place.row / 3 * 3 + k / 3;
    const int c = place.column / 3 * 3 + k % 3;
    for (const char* d = place.box_digits; *d != '\0'; ++d) {
      if (r != place.row || c != place.column) remove_digit(cube, r, c, *d);
    }
  }
  Grid grid = grid_from_rows(kEmpty);
  const CandidateCube cube_before = cube;
  propagate(cube, grid);
  Grid expected = grid_from_rows(kEmpty);
  expected[place.row][place.column] = place.expected;
  EXPECT_EQ(rows_of(grid), rows_of(expected));
  EXPECT_EQ(cube, cube_before) << "steps 3 to 6 must not touch the cube";
}

INSTANTIATE_TEST_SUITE_P(
    StepOrder, UniqueInUnitsTest,
    ::testing::Values(UniqueInUnits{"TwoInARowTheLarger", 0, 4, "35", "", "", 5},
                      UniqueInUnits{"TwoInAColumnTheLarger", 3, 6, "", "82", "", 8},
                      UniqueInUnits{"TwoInABoxTheLarger", 7, 1, "", "", "61", 6},
                      UniqueInUnits{"ColumnAfterRow", 0, 0, "7", "2", "", 2},
                      UniqueInUnits{"ColumnAfterRowSmallerDigit", 4, 5, "9", "1", "", 1},
                      UniqueInUnits{"BoxAfterRow", 4, 5, "9", "", "4", 4},
                      UniqueInUnits{"BoxAfterColumn", 8, 8, "", "9", "1", 1},
                      UniqueInUnits{"BoxAfterColumnAfterRow", 2, 3, "2", "7", "4", 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Propagate, CellWithOneCandidateTakesItAndOneWithNoneStaysEmpty) {
  CandidateCube cube;
  init_cube(cube);
  set_candidates(cube, 3, 3, "7");
  set_candidates(cube, 5, 0, "");
  Grid grid = grid_from_rows(kEmpty);
  propagate(cube, grid);
  EXPECT_EQ(grid[3][3], 7);
  EXPECT_EQ(grid[5][0], 0);
}

TEST(Propagate, DigitPlacedByGivensFillsTheLastCellOfARow) {
  CandidateCube cube;
  init_cube(cube);
  Grid grid = grid_from_rows({"12345678.", ".........", ".........", ".........", ".........",
                              ".........", ".........", ".........", "........."});
  propagate(cube, grid);
  EXPECT_EQ(grid[0][8], 9);
}

// A digit placed by the later steps of a sweep reaches the cube only when the next sweep starts:
// until then its own cell keeps its old list and its peers still list the digit.
TEST(Propagate, PlacedDigitReachesTheCubeOnlyInTheNextSweep) {
  CandidateCube cube;
  init_cube(cube);
  for (int c = 0; c < 9; ++c) {
    if (c != 4) remove_digit(cube, 0, c, '3');
  }
  Grid grid = grid_from_rows(kEmpty);
  propagate(cube, grid);
  ASSERT_EQ(grid[0][4], 3);
  EXPECT_EQ(candidates_of(cube, 0, 4), "123456789");
  EXPECT_EQ(candidates_of(cube, 5, 4), "123456789");
  EXPECT_EQ(candidates_of(cube, 1, 3), "123456789");

  propagate(cube, grid);
  EXPECT_EQ(candidates_of(cube, 0, 4), "3");
  EXPECT_EQ(candidates_of(cube, 5, 4), "12456789");
  EXPECT_EQ(candidates_of(cube, 1, 3), "12456789");
  EXPECT_EQ(grid[0][4], 3);
}

}  // namespace

}  // namespace sudoku
