// Filling a cube with all candidates, and copying a whole board.
#include "engine/board.h"

void init_cube(CandidateCube& cube) {
  for (auto& row : cube) {
    for (auto& slots : row) {
      for (int d = 0; d < kUnitSize; ++d) {
        slots[d] = d + 1;
      }
    }
  }
}

void copy_board(const CandidateCube& from_cube, const Grid& from_grid, CandidateCube& to_cube,
                Grid& to_grid) {
  to_grid = from_grid;
  to_cube = from_cube;
}
