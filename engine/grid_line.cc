// A grid read from its one-line form, with a table instead of branches, so that every cell is
// read the same way and the compiler can read many at a time.
#include "engine/grid_line.h"

namespace sudoku {

bool read_grid_line(const char* cells, Grid& grid) {
  int bad = 0;
  for (int i = 0; i < kCellCount; ++i) {
    const int value = kCellValues[static_cast<unsigned char>(cells[i])];
    bad |= value;
    grid[i / kUnitSize][i % kUnitSize] = value;
  }
  return bad >= 0;
}

}  // namespace sudoku
