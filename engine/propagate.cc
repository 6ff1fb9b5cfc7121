// One propagation sweep: six steps, always in this order; and a pass of kSweepsPerPass sweeps.
//
// The sweep works on the cube as 9-bit masks, one per cell (bit d set while slot d holds its
// digit), and on the digits placed in each unit, read from the grid. Steps 1 and 2 turn the masks
// into what the slot-by-slot loops leave in the cube; steps 3 to 6 read only those masks and
// write the grid in the loops' order, so the later step's write stands. The cube is read into
// masks once and written back once, for a sweep or for a whole pass: a cell is rewritten from its
// mask, which for slots that each hold 0 or their own digit is the same as clearing them one by
// one.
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

// The cube as masks, by rows.
void read_masks(const CandidateCube& cube, MaskLines& masks) {
  for (int r = 0; r < kUnitSize; ++r) {
    std::uint64_t cells_0_3 = 0, cells_4_7 = 0;  // the masks of cells 0 to 7, four to a word
    for (int c = 0; c < 4; ++c) {
      cells_0_3 |= std::uint64_t{candidate_mask(cube[r][c])} << (16 * c);
      cells_4_7 |= std::uint64_t{candidate_mask(cube[r][c + 4])} << (16 * c);
    }
    store(masks.lanes[r], half_lanes(cells_0_3, cells_4_7), candidate_mask(cube[r][8]));
  }
}

// Rewrites the cells whose mask is no longer what it was.
void write_masks(const MaskLines& masks, const MaskLines& before, CandidateCube& cube) {
  for (int r = 0; r < kUnitSize; ++r) {
    for (unsigned cells = differing_lanes(masks.line(r), before.line(r)); cells != 0;
         cells &= cells - 1) {
      const int c = std::countr_zero(cells);
      write_slots(cube[r][c].data(), masks.at(r, c));
    }
  }
}

// Step 1: a placed cell keeps its own digit as its only candidate. The placed cells' digit bits
// go into `placed`, and the empty cells' masks into `candidates`.
void pin_placed_cells(const MaskLines& masks, const Grid& grid, SweepState& state) {
  for (int r = 0; r < kUnitSize; ++r) {
    const HalfLanes pinned = row_digit_bits(grid[r]);  // 0 for an empty cell
    const Mask pinned_8 = kDigitBits[grid[r][8]];
    HalfLanes found, rest;
    Lanes line;
    load(line, masks.line(r));
    split(line, found, rest);
    const HalfLanes placed = pinned != 0;
    store(state.candidates.lanes[r], found & ~placed, pinned_8 == 0 ? rest[0] : 0);
    store(state.placed.lanes[r], pinned, pinned_8);
  }
}

// Step 2: a placed digit leaves the candidates of its row, column and box, and each placed cell
// restores its own digit after its own clearing. Taken cell by cell this means: an empty cell
// loses every digit placed among its peers; a placed cell keeps its digit, unless a later cell
// of one of its units holds the same digit, whose clearing comes after the restoring. The units'
// tallies for steps 4 to 6 are taken here, since they also tell whether that can happen. `masks`
// gets the cube as the step leaves it.
void eliminate_placed_digits(SweepState& state, MaskLines& masks) {
  const PlacedDigits digits = placed_digits(state.placed);
  remove_placed_digits(digits, state.candidates);
  state.only = only_places(state.candidates, state.placed, digits);
  for (int r = 0; r < kUnitSize; ++r) {
    Lanes candidates, placed;
    load(candidates, state.candidates.line(r));
    load(placed, state.placed.line(r));
    store(masks.lanes[r], candidates | placed);
  }
  if (!state.only.repeated) return;
  const std::array<unsigned, kUnitSize> overruled = overruled_cells(state.placed);
  for (int r = 0; r < kUnitSize; ++r) {
    for (unsigned cells = overruled[r]; cells != 0; cells &= cells - 1) {
      masks.lanes[r][std::countr_zero(cells)] = 0;
    }
  }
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

// One sweep on the cube's masks and the grid. Returns whether it changed either; a sweep that
// changes neither leaves the board, and with it every later sweep, as it is.
bool sweep_masks(MaskLines& masks, Grid& grid) {
  const MaskLines before = masks;
  SweepState state;
  pin_placed_cells(masks, grid, state);
  eliminate_placed_digits(state, masks);
  place_single_candidates(state, grid);
  place_unique_in_rows(state, grid);
  place_unique_in_columns(state, grid);
  place_unique_in_boxes(state, grid);
  // Steps 3 to 6 fill only cells that were empty, so they changed the grid if they placed any.
  const bool placed = any_single(state.candidates) || state.only.in_rows || state.only.in_columns ||
                      state.only.in_boxes;
  return placed || !same_lines(masks, before);
}

}  // namespace

// Named after the instruction set they are built for: base_sweep and base_pass, or avx2_sweep
// and avx2_pass.
#define SUDOKU_NAMED(isa, what) SUDOKU_PASTE(isa, what)
#define SUDOKU_PASTE(isa, what) isa##_##what

void SUDOKU_NAMED(SUDOKU_ISA, sweep)(CandidateCube& cube, Grid& grid) {
  MaskLines masks, before;
  read_masks(cube, before);
  masks = before;
  sweep_masks(masks, grid);
  write_masks(masks, before, cube);
}

// The pass stops early once a sweep changes nothing, since every later sweep would leave the
// board as it is too.
void SUDOKU_NAMED(SUDOKU_ISA, pass)(CandidateCube& cube, Grid& grid) {
  MaskLines masks, before;
  read_masks(cube, before);
  masks = before;
  for (int s = 0; s < kSweepsPerPass && sweep_masks(masks, grid); ++s) {
  }
  write_masks(masks, before, cube);
}
