// Everything the programs say, as tables chosen at run time: the same texts as GBK bytes, as
// UTF-8 bytes (both written unchanged) and in English (ASCII, the same in either encoding).
#ifndef SUDOKU_CONSOLE_TEXTS_H_
#define SUDOKU_CONSOLE_TEXTS_H_

#include <string_view>

#include "io/encoding.h"
#include "io/language.h"

namespace sudoku {

// Each message is one whole template: %R, %C and %N stand for numbers (a row or unit, a column,
// a count or a digit) and %T for a text (a quoted token or a reason), filled in by
// fill_template. A '%' is ASCII and never part of a GBK or UTF-8 character.
struct Texts {
  // Standard output: the prompt, and the headings of the two result blocks (none in English).
  std::string_view prompt;
  std::string_view deterministic_heading;
  std::string_view random_heading;
  std::string_view value_separator;  // one byte, after every value of a grid line

  // The matrix that cannot be read (matrix_input.h).
  std::string_view ended_message;
  std::string_view ended_after_one_number_message;
  std::string_view not_integer_message;
  std::string_view out_of_range_message;
  std::string_view cannot_read_message;
  std::string_view one_line_length_message;
  std::string_view one_line_not_digit_message;
  std::string_view row_length_message;
  std::string_view row_not_digit_message;
  std::string_view rows_ended_message;
  std::string_view stray_character_message;  // %T names the character by its code point
  std::string_view truncated_text;           // marks a quoted token that was cut short

  // Givens that repeat a digit (repeated_given.h).
  std::string_view repeated_in_row_warning;
  std::string_view repeated_in_column_warning;
  std::string_view repeated_in_box_warning;

  // The note for arguments given at a terminal, with the line for a build from source that
  // names its manual page there, and output that could not be written.
  std::string_view arguments_note;
  std::string_view source_manual_note;
  std::string_view output_failed_text;
  std::string_view output_failed_message;

  // Hints after a matrix that cannot be read: input that looks like UTF-16 without a mark, and
  // UTF-8 given to the GBK program (%T is the installed name of the GBK program).
  std::string_view utf16_hint;
  std::string_view utf8_hint;

  // What the table speaks: the encoding the program reads and writes, and the language, for
  // what the table does not hold (the words for an error number, the reading of full-width
  // forms), so that a program chooses its table once and passes on only that.
  TextEncoding encoding = TextEncoding::kGbk;
  Language language = Language::kChinese;
};

// The table for a program's encoding and language, chosen once in each program's main; English
// has the same texts in both encodings.
const Texts& texts_for(TextEncoding encoding, Language language);

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_TEXTS_H_
