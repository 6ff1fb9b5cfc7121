// Givens that already break the rules: the first digit a unit holds twice, for a warning. The
// run goes on as it would without the warning.
#ifndef SUDOKU_CONSOLE_REPEATED_GIVEN_H_
#define SUDOKU_CONSOLE_REPEATED_GIVEN_H_

#include <string>

#include "console/texts.h"
#include "engine/board.h"

namespace sudoku {

// "警告：第 1 行有两个 5" (warning: row 1 has two 5s) in the texts given, without its line end,
// for the repeat of the givens that the consistency check meets first; empty when the givens
// repeat no digit.
std::string repeated_given_warning(const Grid& givens, const Texts& texts);

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_REPEATED_GIVEN_H_
