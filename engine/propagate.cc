// One propagation sweep: six steps, always in this order.
//
// The sweep works on 9-bit candidate masks, read from the slots of the empty cells, and on the
// digits placed in each unit, read from the grid. Steps 1 and 2 write back every slot they
// change, so the cube ends as the slot-by-slot loops leave it; steps 3 to 6 read only the masks,
// which hold the cube as step 2 leaves it, and write the grid in the loops' order, so the later
// step's write stands.
#include <bit>
#include <cstring>

#include "engine/board.h"
#include "engine/mask_lines.h"
#include "engine/masks.h"
#include "engine/sweep.h"
#include "engine/units.h"

namespace {

// What the steps learn from the board, by rows.
struct SweepState {
  MaskLines candidates;  // of the cells empty when the sweep starts; 0 for placed cells
  MaskLines placed;      // the digit bit of each placed cell; 0 for empty cells
  OnlyPlaces only;       // taken when step 2 is done, for steps 4 to 6
};

// Step 1: a placed cell keeps its own digit as its only candidate: all its slots are rewritten.
// Only a cell whose slots differ from that is written, which after a pass's first sweep is rare;
// meanwhile the empty cells' candidates are read, for step 2.
void pin_placed_cells(CandidateCube& cube, const Grid& grid, SweepState& state) {
  for (int r = 0; r < kUnitSize; ++r) {
    std::uint64_t found_0_3 = 0, found_4_7 = 0;  // the candidates of cells 0 to 7, four to a word
    for (int c = 0; c < 4; ++c) {
      found_0_3 |= std::uint64_t{candidate_mask(cube[r][c])} << (16 * c);
      found_4_7 |= std::uint64_t{candidate_mask(cube[r][c + 4])} << (16 * c);
    }
    const HalfLanes found = half_lanes(found_0_3, found_4_7);
    const Mask found_8 = candidate_mask(cube[r][8]);
    const HalfLanes pinned = row_digit_bits(grid[r]);  // 0 for an empty cell
    const HalfLanes placed = pinned != 0;
    const Mask pinned_8 = kDigitBits[grid[r][8]];
    unsigned stale = nonzero_lanes((found ^ pinned) & placed);
    if (pinned_8 != 0 && found_8 != pinned_8) stale |= 1U << 8;
    for (; stale != 0; stale &= stale - 1) {
      const int c = std::countr_zero(stale);
      const std::int32_t v = grid[r][c];
      std::memcpy(cube[r][c].data(), kPinnedSlots[v].data(), sizeof kPinnedSlots[v]);
    }
    store(state.candidates.lanes[r], found & ~placed, pinned_8 == 0 ? found_8 : 0);
    store(state.placed.lanes[r], pinned, pinned_8);
  }
}

// With a digit placed twice in one unit: a placed cell loses its digit when a cell later in
// row-major order that shares a unit with it holds the same digit.
void clear_overruled_cells(CandidateCube& cube, const Grid& grid, const MaskLines& placed) {
  const std::array<unsigned, kUnitSize> overruled = overruled_cells(placed);
  for (int r = 0; r < kUnitSize; ++r) {
    for (unsigned cells = overruled[r]; cells != 0; cells &= cells - 1) {
      const int c = std::countr_zero(cells);
      cube[r][c][grid[r][c] - 1] = 0;
    }
  }
}

// Step 2: a placed digit leaves the candidates of its row, column and box, and each placed cell
// restores its own digit after its own clearing. Taken cell by cell this means: an empty cell
// loses every digit placed among its peers; a placed cell keeps its digit, unless a later cell
// of one of its units holds the same digit, whose clearing comes after the restoring. The units'
// tallies for steps 4 to 6 are taken here, since they also tell whether that can happen.
void eliminate_placed_digits(CandidateCube& cube, const Grid& grid, SweepState& state) {
  const PlacedDigits digits = placed_digits(state.placed);
  MaskLines removed;
  remove_placed_digits(digits, state.candidates, removed);
  for (int r = 0; r < kUnitSize; ++r) {
    for (unsigned cells = nonzero_lanes(removed.line(r)); cells != 0; cells &= cells - 1) {
      const int c = std::countr_zero(cells);
      write_slots(cube[r][c].data(), state.candidates.at(r, c));
    }
  }
  state.only = only_places(state.candidates, state.placed, digits);
  if (state.only.repeated) clear_overruled_cells(cube, grid, state.placed);
}

// Step 3: a cell with one candidate takes it. A placed cell has at most its own digit left, so
// rewriting it would change nothing; only the empty cells are looked at.
void place_single_candidates(const SweepState& state, Grid& grid) {
  if (!any_single(state.candidates)) return;
  for (int r = 0; r < kUnitSize; ++r) {
    if (!any_single(state.candidates.line(r))) continue;
    for (int c = 0; c < kUnitSize; ++c) {
      const Mask m = state.candidates.at(r, c);
      if (is_single_digit(m)) grid[r][c] = std::countr_zero(m) + 1;
    }
  }
}

// Steps 4 to 6 share this: every digit of `only_place` has exactly one possible cell in the unit
// and goes there; a cell that is the only place of several digits ends with the largest, written
// last. A digit placed in the unit has no possible cell but the placed cell, which already holds
// it, so only the empty cells' candidates are tallied and placed digits are left out.
template <typename CellOf>
void place_only_places(const SweepState& state, Mask only_place, CellOf cell_of, Grid& grid) {
  if (only_place == 0) return;
  for (int k = 0; k < kUnitSize; ++k) {
    const Cell cell = cell_of(k);
    const Mask hits = state.candidates.at(cell.row, cell.column) & only_place;
    if (hits != 0) grid[cell.row][cell.column] = static_cast<std::int32_t>(std::bit_width(hits));
  }
}

// Step 4: a digit with one possible cell in a row goes there.
void place_unique_in_rows(const SweepState& state, Grid& grid) {
  const OnlyPlaces& only = state.only;
  if (!only.in_rows) return;
  for (int r = 0; r < kUnitSize; ++r) {
    place_only_places(
        state, only.rows[r],
        [r](int k) {
          return Cell{r, k};
        },
        grid);
  }
}

// Step 5: the same for a column.
void place_unique_in_columns(const SweepState& state, Grid& grid) {
  const OnlyPlaces& only = state.only;
  if (!only.in_columns) return;
  for (int c = 0; c < kUnitSize; ++c) {
    place_only_places(
        state, only.columns[c],
        [c](int k) {
          return Cell{k, c};
        },
        grid);
  }
}

// Step 6: the same for a box.
void place_unique_in_boxes(const SweepState& state, Grid& grid) {
  const OnlyPlaces& only = state.only;
  if (!only.in_boxes) return;
  for (int b = 0; b < kUnitSize; ++b) {
    place_only_places(
        state, only.boxes[b], [b](int k) { return box_cell(b, k); }, grid);
  }
}

}  // namespace

// Named after the instruction set it is built for: base_sweep or avx2_sweep.
#define SUDOKU_SWEEP_NAME(isa) SUDOKU_SWEEP_PASTE(isa)
#define SUDOKU_SWEEP_PASTE(isa) isa##_sweep

void SUDOKU_SWEEP_NAME(SUDOKU_ISA)(CandidateCube& cube, Grid& grid) {
  SweepState state;
  pin_placed_cells(cube, grid, state);
  eliminate_placed_digits(cube, grid, state);
  place_single_candidates(state, grid);
  place_unique_in_rows(state, grid);
  place_unique_in_columns(state, grid);
  place_unique_in_boxes(state, grid);
}
