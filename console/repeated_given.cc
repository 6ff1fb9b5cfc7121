// Finding the first digit the givens repeat within a unit, and the warning that names it.
#include "console/repeated_given.h"

#include "console/message_template.h"
#include "console/texts.h"

RepeatedGiven find_repeated_given(const Grid& grid) {
  const TrialOutcome outcome = check_repeats(grid);
  if (outcome.consistent) return {};
  const RepeatedDigit& repeat = outcome.repeat;
  return {true, repeat.unit, repeat.index + 1, repeat.digit};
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
