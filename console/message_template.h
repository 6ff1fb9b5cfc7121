// Filling in the templates of the messages in texts.h: %R, %C, %N and %T replaced by the row,
// the column, the number and the text.
#ifndef SUDOKU_CONSOLE_MESSAGE_TEMPLATE_H_
#define SUDOKU_CONSOLE_MESSAGE_TEMPLATE_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace sudoku {

struct TemplateFields {
  int row = 0;
  int column = 0;
  std::size_t number = 0;
  std::string_view text;
};

// The template with its marks replaced; a '%' before any other byte stays as it is.
std::string fill_template(std::string_view message, const TemplateFields& fields);

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_MESSAGE_TEMPLATE_H_
