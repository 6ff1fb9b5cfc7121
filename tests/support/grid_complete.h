// Whether a grid is complete: the tests' question about a result, which no program asks.
#ifndef SUDOKU_TESTS_SUPPORT_GRID_COMPLETE_H_
#define SUDOKU_TESTS_SUPPORT_GRID_COMPLETE_H_

#include <cstdint>

#include "engine/board.h"

namespace sudoku {

// True when no cell of the grid is empty.
inline bool is_complete(const Grid& grid) {
  for (const auto& row : grid) {
    for (const std::int32_t value : row) {
      if (value == 0) return false;
    }
  }
  return true;
}

}  // namespace sudoku

#endif  // SUDOKU_TESTS_SUPPORT_GRID_COMPLETE_H_
