// Filling a cube with all candidates, copying a board, a grid's one-line form read and written,
// and whether a grid is complete.
#include "engine/board.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/grid_line.h"
#include "tests/support/board_text.h"
#include "tests/support/grid_complete.h"

namespace sudoku {

namespace {

// Text boards become grids through grid_from_rows or read_grid_line, pass through one engine
// function, and are mostly compared as text again, so a mismatch prints readable rows. Cubes are
// compared slot by slot, where slot d of a cell holds digit d + 1 while that digit is a candidate.
// The tests share no state and can run in any order. The writing test builds its input with
// read_grid_line, so a reading failure stops it before anything is written.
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
  // Makes the source differ from a freshly initialised cube, so a target that was merely
  // initialised would not compare equal.
  set_candidates(from_cube, 2, 7, "48");
  Grid from_grid = grid_from_rows({"5........", ".........", ".......3.", ".........", "....9....",
                                   ".........", ".........", ".........", "........1"});
  CandidateCube to_cube{};
  Grid to_grid{};
  copy_board(from_cube, from_grid, to_cube, to_grid);
  EXPECT_EQ(to_cube, from_cube);
  EXPECT_EQ(rows_of(to_grid), rows_of(from_grid));

  // Snapshots taken before the copy is changed, since comparing the two boards with each other
  // could not tell which side moved.
  const CandidateCube cube_before = from_cube;
  const Grid grid_before = from_grid;
  to_grid[0][1] = 7;
  // Slot 3 belongs to digit 4, one of the two candidates left in this cell, so the zero is a real
  // change.
  to_cube[2][7][3] = 0;
  EXPECT_EQ(from_cube, cube_before);
  EXPECT_EQ(rows_of(from_grid), rows_of(grid_before));

  // The other direction: changes to the source must not reach the copy, which still holds the
  // empty cell and digit 1.
  from_grid[8][0] = 2;
  from_cube[0][0][0] = 0;
  EXPECT_EQ(to_grid[8][0], 0);
  EXPECT_EQ(to_cube[0][0][0], 1);
}

// A puzzle's one-line form: '0' and '.' both leave a cell empty, in row-major order.
TEST(ReadGridLine, ReadsDigitsRowByRowWithZeroOrDotForEmptyCells) {
  const std::string line =
      "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
  const std::string zeros =
      "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
  const std::vector<std::string> rows = {"53..7....", "6..195...", ".98....6.",
                                         "8...6...3", "4..8.3..1", "7...2...6",
                                         ".6....28.", "...419..5", "....8..79"};
  for (const std::string& form : {line, zeros}) {
    Grid grid{};
    // Only a pointer is passed, without a length, so each form must hold all kCellCount
    // characters.
    ASSERT_TRUE(read_grid_line(form.data(), grid)) << form;
    EXPECT_EQ(rows_of(grid), rows) << form;
  }
}

TEST(ReadGridLine, RefusesAnyOtherCharacterWherever) {
  // Dots alone are a valid line, so the one replaced character is the sole reason for refusal.
  const std::string line(kCellCount, '.');
  for (const std::size_t at : {std::size_t{0}, std::size_t{15}, std::size_t{16}, std::size_t{40},
                               std::size_t{kCellCount - 2}, std::size_t{kCellCount - 1}}) {
    // '/' and ':' lie just outside '0' to '9' in ASCII, and '\xB9' is '9' with its top bit set.
    // '\0' must be refused like the rest, not taken as the end of the text.
    for (const char other : {'x', ' ', '*', '\0', '/', ':', '\xB9'}) {
      std::string bad = line;
      bad[at] = other;
      Grid grid{};
      EXPECT_FALSE(read_grid_line(bad.data(), grid)) << at << " " << static_cast<int>(other);
    }
  }
}

// The batch program's form of a result: a digit a cell, '0' for an empty one, and whether none
// is empty, wherever the empty cell lies among the blocks that are written at once.
TEST(WriteGridLine, WritesDigitsRowByRowAndTellsWhetherComplete) {
  const std::string solved =
      "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
  struct Case {
    int empty_cell;  // -1 for none
    bool complete;
  };
  // Counted in sixteens, 0 and 15 bound the first block, 16 opens the second, 47 closes the third,
  // 79 closes the fifth, and 80 is left over alone.
  for (const Case& c : std::vector<Case>{{-1, true},
                                         {0, false},
                                         {15, false},
                                         {16, false},
                                         {47, false},
                                         {79, false},
                                         {80, false}}) {
    std::string expected = solved;
    if (c.empty_cell >= 0) expected[c.empty_cell] = '0';
    Grid grid{};
    ASSERT_TRUE(read_grid_line(expected.data(), grid));
    // The 'x' filler exposes a cell that was never written.
    std::string text(kCellCount, 'x');
    EXPECT_EQ(write_grid_line(grid, text.data()), c.complete) << c.empty_cell;
    EXPECT_EQ(text, expected) << c.empty_cell;
  }
  std::string text(kCellCount, 'x');
  EXPECT_FALSE(write_grid_line(Grid{}, text.data()));
  EXPECT_EQ(text, std::string(kCellCount, '0'));
}

TEST(IsComplete, OnlyAGridWithoutAnEmptyCell) {
  const BoardRows solved = {"534678912", "672195348", "198342567", "859761423", "426853791",
                            "713924856", "961537284", "287419635", "345286179"};
  EXPECT_TRUE(is_complete(grid_from_rows(solved)));
  // The first and last cells catch a scan that starts late or stops early.
  for (const auto& [row, column] : {std::pair{0, 0}, std::pair{4, 4}, std::pair{8, 8}}) {
    Grid grid = grid_from_rows(solved);
    grid[row][column] = 0;
    EXPECT_FALSE(is_complete(grid)) << row << "," << column;
  }
  EXPECT_FALSE(is_complete(Grid{}));
}

}  // namespace

}  // namespace sudoku
