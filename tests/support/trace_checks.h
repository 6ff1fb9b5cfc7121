// What the tests of the trace share: whether a placement's sentence holds on the cube that steps
// 3 to 6 read.
#ifndef SUDOKU_TESTS_SUPPORT_TRACE_CHECKS_H_
#define SUDOKU_TESTS_SUPPORT_TRACE_CHECKS_H_

#include "engine/board.h"

namespace sudoku {

// Step 3: the cell has `digit` as its only candidate; steps 4 to 6: the cell is the digit's only
// place in its row, column or box. Rows and columns from 0.
bool step_holds(const CandidateCube& cube, int row, int column, int digit, int step);

}  // namespace sudoku

#endif  // SUDOKU_TESTS_SUPPORT_TRACE_CHECKS_H_
