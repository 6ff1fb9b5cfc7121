// The trial placement on hand-made cubes.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "tests/support/board_text.h"

namespace sudoku {

namespace {

const BoardRows kEmpty = {".........", ".........", ".........", ".........", ".........",
                          ".........", ".........", ".........", "........."};

// Writes `pick` on a copy of the grid and checks that only `expected` changed, if anything,
// and that the cube is untouched.
void expect_placement(const CandidateCube& cube, const Grid& grid, TrialPick pick,
                      const Grid& expected) {
  const CandidateCube cube_before = cube;
  Grid placed = grid;
  place_trial_value(cube, placed, pick);
  EXPECT_EQ(rows_of(placed), rows_of(expected));
  EXPECT_EQ(cube, cube_before);
}

TEST(PlaceTrialValue, NoCellWithTwoCandidatesMeansNoWrite) {
  CandidateCube cube;
  init_cube(cube);
  set_candidates(cube, 0, 0, "5");
  set_candidates(cube, 0, 1, "");
  set_candidates(cube, 0, 2, "123");
  const Grid grid = grid_from_rows(kEmpty);
  expect_placement(cube, grid, TrialPick::Smaller, grid);
  expect_placement(cube, grid, TrialPick::Larger, grid);
}

TEST(PlaceTrialValue, SmallerAndLargerOfTheFirstTwoCandidateCell) {
  CandidateCube cube;
  init_cube(cube);
  set_candidates(cube, 1, 0, "7");    // one candidate: passed over
  set_candidates(cube, 1, 1, "");     // none: passed over
  set_candidates(cube, 1, 2, "489");  // three: passed over
  set_candidates(cube, 1, 5, "48");
  set_candidates(cube, 1, 6, "12");
  const Grid grid = grid_from_rows(kEmpty);
  Grid smaller = grid;
  smaller[1][5] = 4;
  Grid larger = grid;
  larger[1][5] = 8;
  expect_placement(cube, grid, TrialPick::Smaller, smaller);
  expect_placement(cube, grid, TrialPick::Larger, larger);
}

TEST(PlaceTrialValue, FirstInRowMajorOrderWinsOverAnEarlierColumn) {
  CandidateCube cube;
  init_cube(cube);
  set_candidates(cube, 2, 7, "36");
  set_candidates(cube, 3, 1, "15");
  const Grid grid = grid_from_rows(kEmpty);
  Grid expected = grid;
  expected[2][7] = 6;
  expect_placement(cube, grid, TrialPick::Larger, expected);
}

TEST(PlaceTrialValue, OtherPicksWriteNothing) {
  CandidateCube cube;
  init_cube(cube);
  set_candidates(cube, 0, 0, "29");
  const Grid grid = grid_from_rows(kEmpty);
  for (const std::int32_t pick : {0, 3, -1, 100}) {
    expect_placement(cube, grid, static_cast<TrialPick>(pick), grid);
  }
}

// A cell filled late in a sweep still lists its old candidates; its grid value is not looked at.
TEST(PlaceTrialValue, PlacedCellWithTwoCandidatesIsOverwritten) {
  CandidateCube cube;
  init_cube(cube);
  set_candidates(cube, 4, 4, "69");
  Grid grid = grid_from_rows(kEmpty);
  grid[4][4] = 6;
  Grid expected = grid;
  expected[4][4] = 9;
  expect_placement(cube, grid, TrialPick::Larger, expected);
}

}  // namespace

}  // namespace sudoku
