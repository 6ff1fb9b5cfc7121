// One propagation sweep: six steps, always in this order; and a pass of kSweepsPerPass sweeps.
//
// The definition to read first is the plain transcription of the loops, step for step, in
// reference/reference_engine.cc; this is the same sweep in fewer instructions, and the tests and
// the fuzzers check that it leaves every board exactly as the transcription does.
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

namespace {

// What the steps learn from the board, by rows. Step 1 of a pass's first sweep reads the first
// two from the cube and the grid; steps 3 to 6 keep them up to date for the next sweep, whose
// step 1 would read just that.
struct SweepState {
  MaskLines candidates;  // of the cells empty when the sweep starts; 0 for placed cells
  MaskLines placed;      // the digit bit of each placed cell; 0 for empty cells
  UniqueDigits unique;   // the units' tallies, taken after step 2 for steps 4 to 6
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
    const HalfLanes is_placed = pinned != 0;  // all ones in the lanes of placed cells
    store(state.candidates.lanes[r], found & ~is_placed, pinned_8 == 0 ? rest[0] : 0);
    store(state.placed.lanes[r], pinned, pinned_8);
  }
}

// Step 2: a placed digit leaves the candidates of its row, column and box, and each placed cell
// restores its own digit after its own clearing. Taken cell by cell this means: an empty cell
// loses every digit placed among its peers; a placed cell keeps its digit, unless a later cell
// of one of its units holds the same digit, whose clearing comes after the restoring. `masks`
// gets the cube as the step leaves it, but for those overruled cells, which only a unit that
// repeats a digit can hold: clear_overruled_cells finishes the step for them once the tallies
// tell whether there are any. Returns whether the step changed the cube.
bool eliminate_placed_digits(const PlacedDigits& digits, SweepState& state, MaskLines& masks) {
  remove_placed_digits(digits, state.candidates);
  Lanes changed{};
  for (int r = 0; r < kUnitSize; ++r) {
    Lanes candidates, placed, before;
    load(candidates, state.candidates.line(r));
    load(placed, state.placed.line(r));
    load(before, masks.line(r));
    const Lanes after = candidates | placed;
    changed |= after ^ before;
    store(masks.lanes[r], after);
  }
  return any_lane(changed);
}

// The rest of step 2, where a unit repeats a digit: a placed cell that a later cell of one of its
// units overrules is left with no candidate. Returns whether that changed the cube.
bool clear_overruled_cells(const SweepState& state, MaskLines& masks) {
  bool changed = false;
  const std::array<unsigned, kUnitSize> overruled = overruled_cells(state.placed);
  for (int r = 0; r < kUnitSize; ++r) {
    for (unsigned cells = overruled[r]; cells != 0; cells &= cells - 1) {
      std::uint16_t& mask = masks.lanes[r][std::countr_zero(cells)];
      changed |= mask != 0;
      mask = 0;
    }
  }
  return changed;
}

// Between steps 2 and 3: the tallies of the units, which tell steps 4 to 6 the digits unique in
// each unit, and tell step 2 whether some unit repeats a digit.
void tally_units(const PlacedDigits& digits, SweepState& state) {
  state.unique = unique_digits(state.candidates, state.placed, digits);
}

// Steps 3 to 6 name, for each cell empty when the sweep starts, the digits that each step places
// there; where a step has several for one cell, it writes them in increasing order and the
// largest stands, and a later step's write stands over an earlier one's. A placed cell has at
// most its own digit left, which rewriting would not change, so only the empty cells are looked
// at. Each step takes the digit from the bit's place in the mask, which, since every slot holds 0
// or its own digit, is the digit its slot holds.

// Step 3: a cell with one candidate takes it.
Lanes single_candidate(const Lanes& m) { return m & zero_lanes(m & (m - 1)); }

// Steps 4, 5 and 6: a digit with one possible cell in a row, a column or a box goes there.
Lanes unique_in_unit(const Lanes& m, const Lanes& unique) { return m & unique; }

// Where `later` places a digit, it stands over `earlier`.
Lanes later_stands(const Lanes& earlier, const Lanes& later) {
  return later | (earlier & zero_lanes(later));
}

// Steps 3 to 6, row by row; returns whether they placed anything. A cell they fill is a placed
// cell for the next sweep.
bool place_forced_digits(SweepState& state, Grid& grid) {
  const UniqueDigits& unique = state.unique;
  Lanes in_columns;
  load(in_columns, unique.columns);
  Lanes placed_any{};
  for (int r = 0; r < kUnitSize; ++r) {
    Lanes m, in_boxes;
    load(m, state.candidates.line(r));
    load(in_boxes, unique.band_boxes[r / 3]);
    const Lanes in_row = broadcast_lanes(unique.rows[r]);
    Lanes digits = single_candidate(m);                            // step 3
    digits = later_stands(digits, unique_in_unit(m, in_row));      // step 4
    digits = later_stands(digits, unique_in_unit(m, in_columns));  // step 5
    digits = later_stands(digits, unique_in_unit(m, in_boxes));    // step 6
    for (unsigned cells = nonzero_lanes(digits); cells != 0; cells &= cells - 1) {
      const int c = std::countr_zero(cells);
      const int digit = static_cast<int>(std::bit_width(unsigned{digits[c]}));
      grid[r][c] = digit;
      state.candidates.lanes[r][c] = 0;
      state.placed.lanes[r][c] = static_cast<std::uint16_t>(kDigitBits[digit]);
    }
    placed_any |= digits;
  }
  return any_lane(placed_any);
}

// Steps 2 to 6 of a sweep on the cube's masks and the grid, after step 1. Returns whether the
// sweep changed either; a sweep that changes neither leaves the board, and with it every later
// sweep, as it is.
bool sweep_masks(SweepState& state, MaskLines& masks, Grid& grid) {
  const PlacedDigits digits = placed_digits(state.placed);
  bool cube_changed = eliminate_placed_digits(digits, state, masks);  // step 2
  tally_units(digits, state);
  if (state.unique.repeated) cube_changed |= clear_overruled_cells(state, masks);  // step 2
  const bool grid_changed = place_forced_digits(state, grid);  // steps 3 to 6, on empty cells
  return cube_changed || grid_changed;
}

// `count` sweeps on a board: the cube is read into masks once and written back once. The sweeps
// stop early once one changes nothing, since every later sweep would leave the board as it is.
void run_sweeps(CandidateCube& cube, Grid& grid, int count) {
  MaskLines masks, before;
  read_masks(cube, before);
  masks = before;
  SweepState state;
  pin_placed_cells(masks, grid, state);
  for (int s = 0; s < count && sweep_masks(state, masks, grid); ++s) {
  }
  write_masks(masks, before, cube);
}

}  // namespace

// Named after the instruction set they are built for: base_sweep and base_pass, or avx2_sweep
// and avx2_pass.
#define SUDOKU_NAMED(isa, what) SUDOKU_PASTE(isa, what)
#define SUDOKU_PASTE(isa, what) isa##_##what

void SUDOKU_NAMED(SUDOKU_ISA, sweep)(CandidateCube& cube, Grid& grid) { run_sweeps(cube, grid, 1); }

void SUDOKU_NAMED(SUDOKU_ISA, pass)(CandidateCube& cube, Grid& grid) {
  run_sweeps(cube, grid, kSweepsPerPass);
}
