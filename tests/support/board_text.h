// Boards for tests written as text: nine rows of nine characters, a digit or '.' for an empty cell.
#ifndef SUDOKU_TESTS_SUPPORT_BOARD_TEXT_H_
#define SUDOKU_TESTS_SUPPORT_BOARD_TEXT_H_

#include <array>
#include <string>
#include <vector>

#include "engine/board.h"

namespace sudoku {

using BoardRows = std::array<const char*, kUnitSize>;

// Reads nine rows of nine characters; '0' and '.' both mean an empty cell.
Grid grid_from_rows(const BoardRows& rows);

// Reads 81 characters in row-major order, as one line of a puzzle file.
Grid grid_from_line(const std::string& line);

// The grid as nine strings, '.' for empty cells, so that a failed comparison reads as a board.
std::vector<std::string> rows_of(const Grid& grid);
std::vector<std::string> rows_of(const BoardRows& rows);

// The candidates of one cell as a string of digits, "" when it has none.
std::string candidates_of(const CandidateCube& cube, int row, int column);

// Sets the candidates of one cell to exactly the digits in `digits`.
void set_candidates(CandidateCube& cube, int row, int column, const std::string& digits);

// The grid written as the program's input: nine lines of nine numbers.
std::string matrix_input(const Grid& grid);

}  // namespace sudoku

#endif  // SUDOKU_TESTS_SUPPORT_BOARD_TEXT_H_
