// Filling in a message template.
#include "console/message_template.h"

namespace sudoku {

// One pass over the template, so a mark inside fields.text is copied and not filled in.
std::string fill_template(std::string_view message, const TemplateFields& fields) {
  std::string text;
  for (std::size_t i = 0; i < message.size(); ++i) {
    // A '%' as the last byte gives '\0' and is copied.
    const char mark = i + 1 < message.size() && message[i] == '%' ? message[i + 1] : '\0';
    switch (mark) {
      case 'R':
        text += std::to_string(fields.row);
        break;
      case 'C':
        text += std::to_string(fields.column);
        break;
      case 'N':
        text += std::to_string(fields.number);
        break;
      case 'T':
        text += fields.text;
        break;
      default:
        text += message[i];
        continue;
    }
    // Skips the mark's letter; the default case continues past this, so "%%R" with row 3 gives
    // "%3".
    ++i;
  }
  return text;
}

}  // namespace sudoku
