// Lines that fit a terminal: the width of UTF-8 text in terminal columns, and a sentence broken
// into lines of at most 80 columns with a hanging indent.
#ifndef SUDOKU_EXPLAIN_TEXT_WRAP_H_
#define SUDOKU_EXPLAIN_TEXT_WRAP_H_

#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

// The width of the narrowest terminal the human output is written for.
constexpr int kTerminalColumns = 80;

// Columns that UTF-8 text takes on a terminal: two for each East Asian wide character (CJK
// ideographs, full-width forms and their punctuation), one for any other character.
int display_width(std::string_view text);

// `text` in lines of at most `width` columns, every line after the first indented by `indent`
// spaces. Breaks at a space, except right after 第 or right before 步, so that "第 4、5、6 步"
// stays whole, and between two wide characters unless the second is punctuation that closes a
// phrase; a word longer than a line stands alone on its line.
std::vector<std::string> wrap_text(std::string_view text, int width = kTerminalColumns,
                                   int indent = 2);

}  // namespace sudoku

#endif  // SUDOKU_EXPLAIN_TEXT_WRAP_H_
