// Whether a placement's sentence holds, counted straight from the cube.
#include "tests/support/trace_checks.h"

namespace sudoku {

// Checks a step against the cube: step 3 scans the cell's nine digits, steps 4 to 6 count the
// digit's places in one unit.
bool step_holds(const CandidateCube& cube, int row, int column, int digit, int step) {
  const int d = digit - 1;
  if (step == 3) {
    for (int k = 0; k < 9; ++k) {
      if ((cube[row][column][k] != 0) != (k == d)) return false;
    }
    return true;
  }
  int places = 0;
  bool here = false;
  for (int k = 0; k < 9; ++k) {
    int r = row;
    int c = column;
    if (step == 4) c = k;
    if (step == 5) r = k;
    if (step == 6) {
      // For cell (4, 7), k = 5 gives row 3 + 1 = 4 and column 6 + 2 = 8.
      r = (row / 3) * 3 + k / 3;
      c = (column / 3) * 3 + k % 3;
    }
    if (cube[r][c][d] != 0) {
      ++places;
      here = r == row && c == column;
    }
  }
  return places == 1 && here;
}

}  // namespace sudoku
