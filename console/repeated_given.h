// Givens that already break the rules: the first digit a unit holds twice, for a warning. The
// run goes on as it would without the warning.
#ifndef SUDOKU_CONSOLE_REPEATED_GIVEN_H_
#define SUDOKU_CONSOLE_REPEATED_GIVEN_H_

#include <cstdint>
#include <string>

#include "console/schedule_trace.h"
#include "console/texts.h"
#include "engine/board.h"

namespace sudoku {

struct RepeatedGiven {
  bool found = false;
  RepeatUnit unit = RepeatUnit::kRow;
  int unit_number = 0;  // counted from 1; boxes row-major
  std::int32_t digit = 0;
};

// The first repeat met scanning as the consistency check does: rows, then columns, each cell
// against those before it in its unit; then every cell, row-major, against those before it in
// its box.
RepeatedGiven find_repeated_given(const Grid& grid);

// "警告：第 1 行有两个 5" (warning: row 1 has two 5s) in the texts given, without its line end.
std::string repeated_given_warning(const RepeatedGiven& repeat, const Texts& texts);

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_REPEATED_GIVEN_H_
