// The one-line messages for a matrix that cannot be read.
#include <string>
#include <string_view>

#include "console/matrix_input.h"
#include "console/message_template.h"
#include "console/texts.h"
#include "io/character_names.h"
#include "io/error_words.h"

namespace sudoku {

std::string input_error_message(const MatrixReading& reading, const Texts& texts) {
  std::string text = reading.found;
  if (reading.found_cut) text += texts.truncated_text;
  std::string_view message;
  switch (reading.fault) {
    case InputFault::kEnded:
      message = reading.length > 0 ? texts.ended_after_one_number_message : texts.ended_message;
      break;
    case InputFault::kNotInteger:
      message = texts.not_integer_message;
      break;
    case InputFault::kOutOfRange:
      message = texts.out_of_range_message;
      break;
    case InputFault::kReadFailed:
      message = texts.cannot_read_message;
      text = error_words(reading.error_number, texts.language, texts.encoding);
      break;
    case InputFault::kOneLineLength:
      message = texts.one_line_length_message;
      break;
    case InputFault::kNotDigitInOneLine:
      message = texts.one_line_not_digit_message;
      break;
    case InputFault::kRowLength:
      message = texts.row_length_message;
      break;
    case InputFault::kNotDigitInRow:
      message = texts.row_not_digit_message;
      break;
    case InputFault::kRowsEnded:
      message = texts.rows_ended_message;
      break;
    case InputFault::kStrayCharacter: {
      const bool english = texts.language == Language::kEnglish;
      text = character_words(reinterpret_cast<const unsigned char*>(reading.found.data()),
                             reading.found.size(), english ? "\"" : "\xE2\x80\x9C",
                             english ? "\"" : "\xE2\x80\x9D");
      message = texts.stray_character_message;
      break;
    }
    case InputFault::kNone:
      break;
  }
  return fill_template(message, {reading.row, reading.column, reading.length, text});
}

void write_input_error(ByteSink& err, const MatrixReading& reading, const Texts& texts) {
  write_line(err, input_error_message(reading, texts));
}

}  // namespace sudoku
