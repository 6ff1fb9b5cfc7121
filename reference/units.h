// Cells by row and column, and the cells of a box, for the transcription's loops.
#ifndef SUDOKU_REFERENCE_UNITS_H_
#define SUDOKU_REFERENCE_UNITS_H_

#include "engine/board.h"

namespace sudoku::reference {

struct Cell {
  int row;
  int column;
};

// Cell `index` of box `box`, both numbered row-major.
constexpr Cell box_cell(int box, int index) {
  return Cell{(box / 3) * 3 + index / 3, (box % 3) * 3 + index % 3};
}

}  // namespace sudoku::reference

#endif  // SUDOKU_REFERENCE_UNITS_H_
