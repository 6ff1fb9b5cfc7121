// The puzzles that the page's checks and benchmark hand over from script: one string of their
// one-line forms, one after another, read once and kept for the runs that follow.
#ifndef SUDOKU_WEB_KEPT_PUZZLES_H_
#define SUDOKU_WEB_KEPT_PUZZLES_H_

#include <cstddef>
#include <vector>

#include "engine/board.h"
#include "engine/grid_line.h"

namespace sudoku {

inline void keep_puzzles(const char* lines, int count, std::vector<Grid>& puzzles) {
  puzzles.assign(static_cast<std::size_t>(count), Grid{});
  for (std::size_t p = 0; p < puzzles.size(); ++p) {
    read_grid_line(lines + p * kCellCount, puzzles[p]);
  }
}

}  // namespace sudoku

#endif  // SUDOKU_WEB_KEPT_PUZZLES_H_
