// Finding the first digit the givens repeat within a unit, and the warning that names it.
#include "console/repeated_given.h"

#include <string_view>

#include "console/message_template.h"

namespace sudoku {

RepeatedGiven find_repeated_given(const Grid& grid) {
  const TrialOutcome outcome = check_repeats(grid);
  if (outcome.consistent) return {};
  const RepeatedDigit& repeat = outcome.repeat;
  // The index counts from 0 and unit_number from 1: the middle box, index 4, becomes 5.
  return {true, repeat.unit, repeat.index + 1, repeat.digit};
}

// Expects repeat.found to be set: it is not tested here, and a default RepeatedGiven would give
// row 0 and digit 0.
std::string repeated_given_warning(const RepeatedGiven& repeat, const Texts& texts) {
  std::string_view message;
  switch (repeat.unit) {
    case RepeatUnit::kRow:
      message = texts.repeated_in_row_warning;
      break;
    case RepeatUnit::kColumn:
      message = texts.repeated_in_column_warning;
      break;
    case RepeatUnit::kBox:
      message = texts.repeated_in_box_warning;
      break;
  }
  TemplateFields fields;
  // The row field carries a column's or box's number too, since %R stands for the unit in each
  // warning.
  fields.row = repeat.unit_number;
  fields.number = static_cast<std::size_t>(repeat.digit);
  return fill_template(message, fields);
}

}  // namespace sudoku
