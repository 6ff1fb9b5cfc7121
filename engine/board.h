// The board: a grid of placed digits with its candidate cube, and the engine's operations on it.
#ifndef SUDOKU_ENGINE_BOARD_H_
#define SUDOKU_ENGINE_BOARD_H_

#include <array>
#include <cstdint>

namespace sudoku {

// Rows, columns, digits, boxes and cells of a box all number 0 to 8.
constexpr int kUnitSize = 9;

// The cells of a board; also the length of a puzzle written as one line.
constexpr int kCellCount = kUnitSize * kUnitSize;

// grid[r][c]: 0 for an empty cell, 1 to 9 for the digit placed there.
using Grid = std::array<std::array<std::int32_t, kUnitSize>, kUnitSize>;

// cube[r][c][d]: d + 1 while that digit is still a candidate of cell (r, c), else 0.
using CandidateCube =
    std::array<std::array<std::array<std::int32_t, kUnitSize>, kUnitSize>, kUnitSize>;

// Which of the two candidates place_trial_value writes; any other value writes nothing.
enum class TrialPick : std::int32_t { Smaller = 1, Larger = 2 };

// Every propagation pass is exactly this many sweeps: nobody asks whether they made progress.
constexpr int kSweepsPerPass = 10;

// Makes every digit a candidate of every cell.
void init_cube(CandidateCube& cube);

// Copies one board onto another; afterwards the two are equal and share nothing.
void copy_board(const CandidateCube& from_cube, const Grid& from_grid, CandidateCube& to_cube,
                Grid& to_grid);

// One sweep: brings the cube in line with the grid, then places the digits the candidates force.
// Precondition: every grid value is 0 to 9 and every slot holds 0 or its own digit.
void propagate(CandidateCube& cube, Grid& grid);

// A pass: kSweepsPerPass sweeps in a row. The board ends exactly as that many propagate calls
// leave it; the pass only stops computing after a sweep that leaves the grid unchanged, since
// every later sweep would then leave the board as it is.
void run_pass(CandidateCube& cube, Grid& grid);

// True unless a row, a column or a box holds the same non-zero value twice.
bool is_consistent(const Grid& grid);

// Writes the smaller or larger candidate of the first cell with exactly two candidates.
void place_trial_value(const CandidateCube& cube, Grid& grid, TrialPick pick);

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_BOARD_H_
