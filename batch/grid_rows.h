// Grids printed on nine lines, one row a line, as qqwing and the console programs print them:
// which lines are such rows, which are the rules drawn between them, and the blocks of nine rows
// that are one puzzle each. The same rule serves the worker that solves a chunk and the reader
// that cuts the input into chunks, so that no chunk ends inside a block.
#ifndef SUDOKU_BATCH_GRID_ROWS_H_
#define SUDOKU_BATCH_GRID_ROWS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/board.h"

namespace sudoku {

// A line longer than this is never a row: nine cells with their decoration fit many times over.
constexpr std::size_t kLongestRow = 256;

enum class GridLineKind : std::uint8_t { kRow, kRule, kOther };

using GridRow = std::array<std::int32_t, kUnitSize>;

// Whether `line` (without its line end) is a row of nine cells, digits or '.' of either width,
// with the decoration the console programs read as blanks between them (blanks, '|', ',', ';',
// marked digits such as "[5]", "<5>", "!5!" and "5'"); the row's values go to `row`. Else
// whether it is a rule: only '-', '+', '=', '|' and blanks, with one of the first three.
GridLineKind classify_grid_line(std::string_view line, GridRow& row);

// Where the blocks stand between two lines: how many rows the open block has, whether the last
// line that was no rule was a row (a rule line after it is skipped), and whether a rule line
// waits for the next line to tell whether it opens a block.
struct BlockState {
  int rows = 0;
  bool after_rows = false;
  bool rule_waits = false;

  // Whether the input may be cut here: no block open and no rule line waiting.
  bool at_boundary() const { return rows == 0 && !rule_waits; }
};

// What the next line does to the blocks: `state` moves past a line of kind `kind`.
void advance_blocks(BlockState& state, GridLineKind kind);

// How many bytes at the front of `bytes`, which are whole lines, end at a boundary between
// blocks, from `state` at their start; `state` becomes the state there. `starts_input`: the first
// line is its input's first, where a byte-order mark is skipped.
std::size_t block_boundary(std::string_view bytes, bool starts_input, BlockState& state);

}  // namespace sudoku

#endif  // SUDOKU_BATCH_GRID_ROWS_H_
