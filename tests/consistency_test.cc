// The consistency check on hand-made grids.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "tests/support/board_text.h"

namespace sudoku {

namespace {

struct GridCase {
  const char* name;
  BoardRows rows;
  bool consistent;
};

class ConsistencyTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(ConsistencyTest, MatchesHandVerdict) {
  const Grid grid = grid_from_rows(GetParam().rows);
  EXPECT_EQ(is_consistent(grid), GetParam().consistent);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ConsistencyTest,
    ::testing::Values(
        GridCase{"Empty",
                 {".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "........."},
                 true},
        GridCase{"OneDigit",
                 {".........", ".........", ".........", ".........", "....7....", ".........",
                  ".........", ".........", "........."},
                 true},
        GridCase{"Solution",
                 {"534678912", "672195348", "198342567", "859761423", "426853791", "713924856",
                  "961537284", "287419635", "345286179"},
                 true},
        GridCase{"SolutionWithHoles",
                 {"5.4..8..2", "..2.9...8", "1........", ".........", "4...5...1", ".........",
                  "........4", "2...1...5", "3.......9"},
                 true},
        // Equal digits in different rows, columns and boxes, touching across box borders.
        GridCase{"NeighboursAcrossBoxes",
                 {"..3......", "...3.....", ".........", ".........", ".........", "..8......",
                  "...8.....", ".........", "........."},
                 true},
        GridCase{"RowPair",
                 {".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "9.......9", "........."},
                 false},
        GridCase{"ColumnPair",
                 {"....2....", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "....2...."},
                 false},
        GridCase{"RepeatInCompleteGrid",
                 {"534678912", "672195348", "198342567", "859761423", "426853791", "713924856",
                  "961537284", "287419635", "345286197"},
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every pair of cells of every box, whether or not they also share a row or a column,
// and whichever of them comes first.
TEST(Consistency, EveryPairOfCellsInABoxConflicts) {
  for (int box = 0; box < 9; ++box) {
    for (int i = 0; i < 9; ++i) {
      for (int j = i + 1; j < 9; ++j) {
        Grid grid{};
        grid[box / 3 * 3 + i / 3][box % 3 * 3 + i % 3] = 5;
        grid[box / 3 * 3 + j / 3][box % 3 * 3 + j % 3] = 5;
        EXPECT_FALSE(is_consistent(grid)) << "box " << box << ", cells " << i << " and " << j;
      }
    }
  }
}

}  // namespace

namespace {

// Grids never hold such values, but the check is defined by plain equality of any values.
TEST(Consistency, ValuesOutsideTheDigitsCompareByEquality) {
  Grid grid{};
  grid[3][1] = 12;
  grid[3][7] = -4;
  EXPECT_TRUE(is_consistent(grid));
  grid[3][5] = 12;
  EXPECT_FALSE(is_consistent(grid));
  grid[3][5] = 0;
  grid[8][7] = -4;
  EXPECT_FALSE(is_consistent(grid));
}

}  // namespace

}  // namespace sudoku
