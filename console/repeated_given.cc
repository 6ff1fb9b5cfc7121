// Finding the first digit the givens repeat within a unit, and the warning that names it.
#include "console/repeated_given.h"

#include "console/message_template.h"
#include "console/texts.h"

namespace {

constexpr int kBoxSize = 3;

RepeatedGiven repeat(RepeatUnit unit, int index, std::int32_t digit) {
  return {true, unit, index + 1, digit};
}

}  // namespace

RepeatedGiven find_repeated_given(const Grid& grid) {
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      for (int k = 0; k < c; ++k) {
        if (grid[r][c] != 0 && grid[r][k] == grid[r][c])
          return repeat(RepeatUnit::kRow, r, grid[r][c]);
      }
    }
  }
  for (int c = 0; c < kUnitSize; ++c) {
    for (int r = 0; r < kUnitSize; ++r) {
      for (int k = 0; k < r; ++k) {
        if (grid[r][c] != 0 && grid[k][c] == grid[r][c]) {
          return repeat(RepeatUnit::kColumn, c, grid[r][c]);
        }
      }
    }
  }
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const int top = r - r % kBoxSize;
      const int left = c - c % kBoxSize;
      const int before = (r - top) * kBoxSize + (c - left);
      for (int k = 0; k < before; ++k) {
        const std::int32_t other = grid[top + k / kBoxSize][left + k % kBoxSize];
        if (grid[r][c] != 0 && other == grid[r][c]) {
          return repeat(RepeatUnit::kBox, (r / kBoxSize) * kBoxSize + c / kBoxSize, grid[r][c]);
        }
      }
    }
  }
  return {};
}

std::string repeated_given_warning(const RepeatedGiven& repeat, TextLanguage language) {
  const bool english = language == TextLanguage::kEnglish;
  const char* message = "";
  switch (repeat.unit) {
    case RepeatUnit::kRow:
      message = english ? kEnglishRepeatedInRowWarning : kRepeatedInRowWarning;
      break;
    case RepeatUnit::kColumn:
      message = english ? kEnglishRepeatedInColumnWarning : kRepeatedInColumnWarning;
      break;
    case RepeatUnit::kBox:
      message = english ? kEnglishRepeatedInBoxWarning : kRepeatedInBoxWarning;
      break;
  }
  TemplateFields fields;
  fields.row = repeat.unit_number;
  fields.number = static_cast<std::size_t>(repeat.digit);
  return fill_template(message, fields);
}
