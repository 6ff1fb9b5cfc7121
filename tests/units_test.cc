// The repeated digits of hand-made grids: every repeat, with all its cells, and the one the
// consistency check meets first.
#include "engine/units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board.h"
#include "tests/support/board_text.h"

namespace sudoku {

namespace {

// "column 3 digit 4: r6c3 r7c3", counted from 1.
std::string words_of(const RepeatedDigit& repeat) {
  const char* const kinds[] = {"row", "column", "box"};
  std::string words = std::string(kinds[static_cast<int>(repeat.unit)]) + " " +
                      std::to_string(repeat.index + 1) + " digit " + std::to_string(repeat.digit) +
                      ":";
  for (const CellPosition cell : cells_of(repeat)) {
    words += " r" + std::to_string(cell.row + 1) + "c" + std::to_string(cell.column + 1);
  }
  return words;
}

struct RepeatCase {
  const char* name;
  BoardRows rows;
  std::vector<std::string> repeats;  // rows, then columns, then boxes; each by index, then digit
  const char* first;                 // or "" for none
};

class RepeatsTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatsTest, FindsEveryRepeatAndTheOneTheCheckMeetsFirst) {
  const Grid grid = grid_from_rows(GetParam().rows);
  RepeatedDigits repeats;
  find_repeats(grid, repeats);
  std::vector<std::string> found;
  for (const RepeatedDigit& repeat : repeats_of(repeats)) found.push_back(words_of(repeat));
  EXPECT_EQ(found, GetParam().repeats);
  const RepeatedDigit* first = first_in_check_order(repeats);
  EXPECT_EQ(first == nullptr ? "" : words_of(*first), GetParam().first);
  EXPECT_EQ(first == nullptr, is_consistent(grid));
}

INSTANTIATE_TEST_SUITE_P(
    Grids, RepeatsTest,
    ::testing::Values(
        RepeatCase{"None",
                   {"534678912", "672195348", "198342567", "859761423", "426853791", "713924856",
                    "961537284", "287419635", "345286179"},
                   {},
                   ""},
        // Three 5s in one row, each in a box of its own: one repeat with all three cells.
        RepeatCase{"ThreeInARow",
                   {"5..5..5..", ".........", ".........", ".........", ".........", ".........",
                    ".........", ".........", "........."},
                   {"row 1 digit 5: r1c1 r1c4 r1c7"},
                   "row 1 digit 5: r1c1 r1c4 r1c7"},
        // Row 1 repeats 1 (columns 1 and 5) and 2 (columns 2 and 4): the check reaches column 4
        // first, so the 2s come first though the 1s are listed first.
        RepeatCase{"InARowByTheLaterCell",
                   {"12.21....", ".........", ".........", ".........", ".........", ".........",
                    ".........", ".........", "........."},
                   {"row 1 digit 1: r1c1 r1c5", "row 1 digit 2: r1c2 r1c4"},
                   "row 1 digit 2: r1c2 r1c4"},
        // Columns come before boxes, and columns go by their index: column 3's 4s before column
        // 6's 8s, though those end in an earlier row; the 8s repeat in box 2 as well.
        RepeatCase{"ColumnsByIndexBeforeBoxes",
                   {".....8...", ".....8...", ".........", ".........", ".........", "..4......",
                    "..4......", ".........", "........."},
                   {"column 3 digit 4: r6c3 r7c3", "column 6 digit 8: r1c6 r2c6",
                    "box 2 digit 8: r1c6 r2c6"},
                   "column 3 digit 4: r6c3 r7c3"},
        // Boxes go by their later cell, row-major over the grid: box 2's 6s end in row 2, box
        // 1's 7s in row 3, so the 6s come first; box 1 is listed first.
        RepeatCase{"BoxesByTheLaterCell",
                   {"7..6.....", "....6....", ".7.......", ".........", ".........", ".........",
                    ".........", ".........", "........."},
                   {"box 1 digit 7: r1c1 r3c2", "box 2 digit 6: r1c4 r2c5"},
                   "box 2 digit 6: r1c4 r2c5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellOfUnit, CountsEachUnitInItsOwnOrder) {
  const auto at = [](CellPosition cell) {
    return std::to_string(cell.row) + "," + std::to_string(cell.column);
  };
  EXPECT_EQ(at(cell_of_unit(UnitKind::kRow, 4, 7)), "4,7");
  EXPECT_EQ(at(cell_of_unit(UnitKind::kColumn, 4, 7)), "7,4");
  // Box 5 is the middle band's right box; its cell 7 is its bottom row's middle cell.
  EXPECT_EQ(at(cell_of_unit(UnitKind::kBox, 5, 7)), "5,7");
  EXPECT_EQ(at(cell_of_unit(UnitKind::kBox, 6, 2)), "6,2");
  for (const UnitKind kind : {UnitKind::kRow, UnitKind::kColumn, UnitKind::kBox}) {
    for (int index = 0; index < kUnitSize; ++index) {
      for (int k = 0; k < kUnitSize; ++k) {
        EXPECT_EQ(unit_of_cell(kind, cell_of_unit(kind, index, k)), index);
      }
    }
  }
}

}  // namespace

}  // namespace sudoku
