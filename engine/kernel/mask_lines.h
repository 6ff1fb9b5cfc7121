// A board of 9-bit masks kept by rows in 16-lane lines, with the tallies of its units, computed
// for nine units at a time on the lanes of simd.h, which holds every instruction-set choice.
//
// The words used for the engine's data, here and in propagate.cc:
//   mask        a set of digits, bit d for digit d + 1 (Mask, 9 bits)
//   line        the sixteen lanes of one row in memory (MaskLines::lines[r]); `Lanes` is a line
//               in registers, `HalfLanes` eight of its lanes
//   lane        one cell's place in a line: lane c is column c; lanes 9 to 15 are always 0
//   candidates  the digits still possible in each empty cell (0 for a placed cell)
//   placed      the digit bit of each placed cell (0 for an empty cell); the grid is written
//               from it when a pass ends
//   placed in units  the union of the placed digits of each row, column and box (PlacedInUnits)
//   tally       which cells of a unit list a digit once or more, and twice or more
//   unique      the digits a unit has not placed and only one of its cells lists
//   band        rows 3b to 3b + 2; stack: columns 3s to 3s + 2
//   triple      lanes 3s to 3s + 2 of a line: the row's cells in stack s, within box (band, s)
//   settled     a pass whose last sweep left the grid unchanged: more sweeps change nothing
#ifndef SUDOKU_ENGINE_KERNEL_MASK_LINES_H_
#define SUDOKU_ENGINE_KERNEL_MASK_LINES_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/batch_engine.h"
#include "engine/kernel/kernel.h"
#include "engine/kernel/masks.h"
#include "engine/kernel/simd.h"
#include "engine/mask_board.h"

namespace sudoku {

inline namespace SUDOKU_ISA {

// Eight lanes from two words of four lanes each, lane 0 in the low bits.
inline HalfLanes half_lanes(std::uint64_t first, std::uint64_t second) {
  const std::uint64_t words[2] = {first, second};
  HalfLanes lanes;
  std::memcpy(&lanes, words, sizeof lanes);
  return lanes;
}

// The lines of MaskLines (mask_board.h): line r holds row r, one cell a lane:
//
//   lane:   0  1  2 | 3  4  5 | 6  7  8 | 9 ... 15
//   cell:  (r,0) .. | (r,3).. | (r,6).. | always 0
//           triple 0  triple 1  triple 2
//
// Lane c of every line is column c, so a column's tally is lane c of the nine lines added up;
// rows 0 to 7 are turned into columns (transpose_row_pairs), so that a row's tally is lane r of
// the nine turned lines added up, and row 8, for which no lane is left, is tallied on its line.
// The three lines of a band, added up, give lane c the tally of column c within the band; each
// triple rotated within itself, once and twice, so that every lane of the triple has visited the
// other two, then gives all three lanes the tally of box (band, s).

inline void load(Lanes& lanes, const std::uint16_t* line) {
  std::memcpy(&lanes, line, sizeof lanes);
}
inline void store(std::uint16_t* line, const Lanes& lanes) {
  std::memcpy(line, &lanes, sizeof lanes);
}

// Stores a line whole: eight lanes, then the ninth and zeros.
inline void store(std::uint16_t* line, const HalfLanes& first, Mask ninth) {
  const HalfLanes second = {static_cast<std::uint16_t>(ninth)};
  Lanes lanes;
  join(lanes, first, second);
  store(line, lanes);
}

// Bit k set: lane k of the two lines, k up to 8, differs.
inline unsigned differing_lanes(const std::uint16_t* line, const std::uint16_t* other) {
  Lanes a, b;
  load(a, line);
  load(b, other);
  return nonzero_lanes(a ^ b);
}

// For every unit, the digits unique in it: the digits that it has not placed and that exactly
// one of its cells lists; and whether some unit holds a digit twice.
struct UniqueDigits {
  std::array<std::uint16_t, kUnitSize> rows;
  alignas(32) std::uint16_t columns[kLanes];        // lane c: column c
  alignas(32) std::uint16_t band_boxes[3][kLanes];  // lane c of band b: box (b, c / 3)
  bool repeated;
};

// Step 2 on `candidates`, the empty cells' candidates by rows: removes from every cell the digits
// placed in its row, column and box, from `placed`, the placed cells' digit bits by rows; then
// the tallies of the units, of the candidates and placed digits, into `unique`.
void remove_placed_digits(const MaskLines& placed, MaskLines& candidates, UniqueDigits& unique);

// From the placed cells' digit bits by rows: bit c of entry r is set when the placed cell (r, c)
// holds the same digit as a later cell, in row-major order, of its row, column or box.
std::array<unsigned, kUnitSize> overruled_cells(const MaskLines& placed);

// Whether a row, a column or a box holds the same digit in two placed cells.
bool repeats_a_digit(const MaskLines& placed);

}  // namespace SUDOKU_ISA

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_KERNEL_MASK_LINES_H_
