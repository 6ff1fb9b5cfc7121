// Shared helpers of the engine: cells of a box and the scan of one cell's candidate slots.
#ifndef SUDOKU_ENGINE_UNITS_H_
#define SUDOKU_ENGINE_UNITS_H_

#include "engine/board.h"

struct Cell {
  int row;
  int column;
};

// Cell `index` of box `box`, both numbered row-major.
constexpr Cell box_cell(int box, int index) {
  return Cell{(box / 3) * 3 + index / 3, (box % 3) * 3 + index % 3};
}

// How many slots of a cell are non-zero, and the index of the last of them (-1 if none).
struct SlotScan {
  int count;
  int last;
};

inline SlotScan scan_slots(const std::array<std::int32_t, kUnitSize>& slots) {
  SlotScan scan{0, -1};
  for (int d = 0; d < kUnitSize; ++d) {
    if (slots[d] != 0) {
      ++scan.count;
      scan.last = d;
    }
  }
  return scan;
}

#endif  // SUDOKU_ENGINE_UNITS_H_
