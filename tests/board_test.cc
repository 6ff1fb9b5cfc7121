// Filling a cube with all candidates, and copying a board.
#include "engine/board.h"

#include <gtest/gtest.h>

#include "tests/board_text.h"

namespace {

TEST(InitCube, EveryCellHasAllNineDigitsInTheirOwnSlots) {
  CandidateCube cube{};
  init_cube(cube);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      EXPECT_EQ(candidates_of(cube, r, c), "123456789") << r << "," << c;
      for (int d = 0; d < 9; ++d) EXPECT_EQ(cube[r][c][d], d + 1);
    }
  }
}

TEST(CopyBoard, CopyEqualsSourceAndSharesNothing) {
  CandidateCube from_cube;
  init_cube(from_cube);
  set_candidates(from_cube, 2, 7, "48");
  Grid from_grid = grid_from_rows({"5........", ".........", ".......3.", ".........", "....9....",
                                   ".........", ".........", ".........", "........1"});
  CandidateCube to_cube{};
  Grid to_grid{};
  copy_board(from_cube, from_grid, to_cube, to_grid);
  EXPECT_EQ(to_cube, from_cube);
  EXPECT_EQ(rows_of(to_grid), rows_of(from_grid));

  const CandidateCube cube_before = from_cube;
  const Grid grid_before = from_grid;
  to_grid[0][1] = 7;
  to_cube[2][7][3] = 0;
  EXPECT_EQ(from_cube, cube_before);
  EXPECT_EQ(rows_of(from_grid), rows_of(grid_before));

  from_grid[8][0] = 2;
  from_cube[0][0][0] = 0;
  EXPECT_EQ(to_grid[8][0], 0);
  EXPECT_EQ(to_cube[0][0][0], 1);
}

}  // namespace
