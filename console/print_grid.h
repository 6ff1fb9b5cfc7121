// Printing a grid, and a result block made of a heading, a grid and an empty line.
#ifndef SUDOKU_CONSOLE_PRINT_GRID_H_
#define SUDOKU_CONSOLE_PRINT_GRID_H_

#include <ostream>

#include "engine/board.h"

// Nine lines, row 0 first; every value is followed by one space. Every line end flushes.
void print_grid(std::ostream& out, const Grid& grid);

// The heading line, the grid and an empty line.
void print_result_block(std::ostream& out, const char* heading, const Grid& grid);

#endif  // SUDOKU_CONSOLE_PRINT_GRID_H_
