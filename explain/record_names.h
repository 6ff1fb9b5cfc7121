// The names that the explain program's JSON Lines and the page share: identifiers, the same in
// every language.
#ifndef SUDOKU_EXPLAIN_RECORD_NAMES_H_
#define SUDOKU_EXPLAIN_RECORD_NAMES_H_

#include <string>

#include "console/schedule.h"
#include "console/schedule_trace.h"

namespace sudoku {

// A pass as "deterministic", "larger" or "smaller"; the pass whose grid is the random result, or
// nullptr when there is none; a unit's kind; and a grid as 81 digits, row-major, '0' for an
// empty cell.
const char* pass_name(PassKind pass);
const char* random_pass_name(RandomBoard random);
const char* unit_name(UnitKind unit);
std::string grid_digits(const Grid& grid);

}  // namespace sudoku

#endif  // SUDOKU_EXPLAIN_RECORD_NAMES_H_
