// Printing a grid, and a result block made of a heading, a grid and an empty line.
#ifndef SUDOKU_CONSOLE_PRINT_GRID_H_
#define SUDOKU_CONSOLE_PRINT_GRID_H_

#include "engine/board.h"
#include "io/byte_io.h"

// Nine lines, row 0 first; every value is followed by one space. One write per line.
void print_grid(ByteSink& out, const Grid& grid);

// The heading line, the grid and an empty line.
void print_result_block(ByteSink& out, const char* heading, const Grid& grid);

#endif  // SUDOKU_CONSOLE_PRINT_GRID_H_
