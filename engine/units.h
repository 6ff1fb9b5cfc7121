// Cells by row and column, and the cells of a box.
#ifndef SUDOKU_ENGINE_UNITS_H_
#define SUDOKU_ENGINE_UNITS_H_

#include "engine/board.h"
#include "engine/isa.h"

inline namespace SUDOKU_ISA {

struct Cell {
  int row;
  int column;
};

// Cell `index` of box `box`, both numbered row-major.
constexpr Cell box_cell(int box, int index) {
  return Cell{(box / 3) * 3 + index / 3, (box % 3) * 3 + index % 3};
}

}  // namespace SUDOKU_ISA

#endif  // SUDOKU_ENGINE_UNITS_H_
