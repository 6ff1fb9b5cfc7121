// The warning that names the first digit the givens repeat within a unit.
#include "console/repeated_given.h"

#include <cstddef>
#include <string_view>

#include "console/message_template.h"
#include "engine/units.h"

namespace sudoku {

std::string repeated_given_warning(const Grid& givens, const Texts& texts) {
  RepeatedDigits repeats;
  find_repeats(givens, repeats);
  const RepeatedDigit* repeat = first_in_check_order(repeats);
  if (repeat == nullptr) return {};
  std::string_view message;
  switch (repeat->unit) {
    case UnitKind::kRow:
      message = texts.repeated_in_row_warning;
      break;
    case UnitKind::kColumn:
      message = texts.repeated_in_column_warning;
      break;
    case UnitKind::kBox:
      message = texts.repeated_in_box_warning;
      break;
  }
  TemplateFields fields;
  fields.row = repeat->index + 1;
  fields.number = static_cast<std::size_t>(int{repeat->digit});
  return fill_template(message, fields);
}

}  // namespace sudoku
