// Printing a grid, and the result blocks, each made of a heading, a grid and an empty line.
#ifndef SUDOKU_CONSOLE_PRINT_GRID_H_
#define SUDOKU_CONSOLE_PRINT_GRID_H_

#include "console/texts.h"
#include "engine/board.h"
#include "io/byte_io.h"

namespace sudoku {

// Nine lines, row 0 first; every value is followed by the texts' separator. One write per line.
void print_grid(ByteSink& out, const Texts& texts, const Grid& grid);

// The deterministic result's block, then the random result's when there is one (`random` not
// nullptr).
void print_result_blocks(ByteSink& out, const Texts& texts, const Grid& deterministic,
                         const Grid* random);

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_PRINT_GRID_H_
