// One propagation sweep: six steps, always in this order.
//
// The sweep reads each empty cell's candidates into a 9-bit mask, runs steps 1 and 2 on the
// masks and writes back what they change, so the cube ends exactly as the slot-by-slot loops
// leave it. Steps 3 to 6 read only those masks, which are the cube as step 2 left it, and write
// the grid in the same order as the loops, so the later step's write stands.
#include <bit>

#include "engine/board.h"
#include "engine/masks.h"

namespace {

struct SweepState {
  // The candidates of the cells empty when the sweep starts; 0 for placed cells.
  std::array<Mask, kCellCount> candidates;
  // Digits placed in each unit when the sweep starts.
  std::array<Mask, kUnitSize> row_digits{}, column_digits{}, box_digits{};
  bool repeated_digit = false;  // some unit holds a placed digit twice
};

const std::int32_t* cells_of(const Grid& grid) { return &grid[0][0]; }
std::int32_t* cells_of(Grid& grid) { return &grid[0][0]; }
std::array<std::int32_t, kUnitSize>& slots_of(CandidateCube& cube, int cell) {
  return cube[cell / kUnitSize][cell % kUnitSize];
}

// Step 1: a placed cell keeps its own digit as its only candidate: all its slots are rewritten.
// Meanwhile the empty cells' candidates are read and the placed digits of every unit gathered,
// for step 2.
void pin_placed_cells(CandidateCube& cube, const Grid& grid, SweepState& state) {
  const std::int32_t* values = cells_of(grid);
  for (int cell = 0; cell < kCellCount; ++cell) {
    const std::int32_t v = values[cell];
    std::array<std::int32_t, kUnitSize>& slots = slots_of(cube, cell);
    if (v == 0) {
      state.candidates[cell] = candidate_mask(slots);
      continue;
    }
    state.candidates[cell] = 0;
    slots = kPinnedSlots[v];
    const auto [r, c, b] = kUnitsOf[cell];
    const Mask bit = digit_bit(v);
    state.repeated_digit |=
        ((state.row_digits[r] | state.column_digits[c] | state.box_digits[b]) & bit) != 0;
    state.row_digits[r] |= bit;
    state.column_digits[c] |= bit;
    state.box_digits[b] |= bit;
  }
}

// Step 2: a placed digit leaves the candidates of its row, column and box, and each placed cell
// restores its own digit after its own clearing. Taken cell by cell this means: an empty cell
// loses every digit placed among its peers; a placed cell keeps its digit, unless a cell later in
// row-major order that shares a unit with it holds the same digit, whose clearing comes after the
// restoring and so leaves the earlier cell with no candidate at all.
void eliminate_placed_digits(CandidateCube& cube, const Grid& grid, SweepState& state) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const auto [r, c, b] = kUnitsOf[cell];
    const Mask placed = state.row_digits[r] | state.column_digits[c] | state.box_digits[b];
    const Mask cleared = state.candidates[cell] & placed;
    if (cleared == 0) continue;
    state.candidates[cell] &= ~placed;
    std::array<std::int32_t, kUnitSize>& slots = slots_of(cube, cell);
    for (Mask bits = cleared; bits != 0; bits &= bits - 1) slots[std::countr_zero(bits)] = 0;
  }
  if (!state.repeated_digit) return;
  // Only with a repeated digit: scan backwards, so that each placed cell sees what comes after it.
  const std::int32_t* values = cells_of(grid);
  std::array<Mask, kUnitSize> row_later{}, column_later{}, box_later{};
  for (int cell = kCellCount - 1; cell >= 0; --cell) {
    const std::int32_t v = values[cell];
    if (v == 0) continue;
    const auto [r, c, b] = kUnitsOf[cell];
    const Mask bit = digit_bit(v);
    if ((row_later[r] | column_later[c] | box_later[b]) & bit) slots_of(cube, cell)[v - 1] = 0;
    row_later[r] |= bit;
    column_later[c] |= bit;
    box_later[b] |= bit;
  }
}

// Step 3: a cell with one candidate takes it. A placed cell has at most its own digit left, so
// rewriting it would change nothing; only the empty cells are looked at.
void place_single_candidates(const SweepState& state, Grid& grid) {
  std::int32_t* values = cells_of(grid);
  for (int cell = 0; cell < kCellCount; ++cell) {
    const Mask m = state.candidates[cell];
    values[cell] = is_single_digit(m) ? std::countr_zero(m) + 1 : values[cell];
  }
}

// The digits that one or more, and two or more, cells of a group list.
struct Tally {
  Mask once = 0;
  Mask twice = 0;
};

Tally merge(Tally a, Tally b) { return {a.once | b.once, a.twice | b.twice | (a.once & b.once)}; }

Tally tally_cell(Mask m) { return {m, 0}; }

// Steps 4 to 6 share this: every digit with exactly one possible cell in the unit goes there; a
// cell that is the only place of several digits ends with the largest, written last. `cells`
// lists the unit's cells in order. A digit placed in the unit has no possible cell but the placed
// cell, which already holds it, so it is left out.
void place_if_only_place(const SweepState& state, Tally tally, Mask placed_digits,
                         const std::uint8_t* cells, int stride, Grid& grid) {
  const Mask only_place = tally.once & ~tally.twice & ~placed_digits;
  if (only_place == 0) return;
  std::int32_t* values = cells_of(grid);
  for (int k = 0; k < kUnitSize; ++k) {
    const int cell = cells[k * stride];
    const Mask hits = state.candidates[cell] & only_place;
    if (hits != 0) values[cell] = std::bit_width(hits);
  }
}

// Row-major cell indices, read along a row with stride 1 and down a column with stride 9.
constexpr std::array<std::uint8_t, kCellCount> kCells = [] {
  std::array<std::uint8_t, kCellCount> cells{};
  for (int i = 0; i < kCellCount; ++i) cells[i] = static_cast<std::uint8_t>(i);
  return cells;
}();

// Step 4: a digit with one possible cell in a row goes there.
void place_unique_in_rows(const SweepState& state, Grid& grid) {
  for (int r = 0; r < kUnitSize; ++r) {
    const Mask* m = &state.candidates[r * kUnitSize];
    Tally tally;
    for (int c = 0; c < kUnitSize; ++c) tally = merge(tally, tally_cell(m[c]));
    place_if_only_place(state, tally, state.row_digits[r], &kCells[r * kUnitSize], 1, grid);
  }
}

// Step 5: the same for a column.
void place_unique_in_columns(const SweepState& state, Grid& grid) {
  std::array<Tally, kUnitSize> tallies{};
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      tallies[c] = merge(tallies[c], tally_cell(state.candidates[r * kUnitSize + c]));
    }
  }
  for (int c = 0; c < kUnitSize; ++c) {
    place_if_only_place(state, tallies[c], state.column_digits[c], &kCells[c], kUnitSize, grid);
  }
}

// Step 6: the same for a box.
void place_unique_in_boxes(const SweepState& state, Grid& grid) {
  for (int b = 0; b < kUnitSize; ++b) {
    Tally tally;
    for (int k = 0; k < kUnitSize; ++k) {
      tally = merge(tally, tally_cell(state.candidates[kBoxCells[b][k]]));
    }
    place_if_only_place(state, tally, state.box_digits[b], kBoxCells[b].data(), 1, grid);
  }
}

}  // namespace

void propagate(CandidateCube& cube, Grid& grid) {
  SweepState state;
  pin_placed_cells(cube, grid, state);
  eliminate_placed_digits(cube, grid, state);
  place_single_candidates(state, grid);
  place_unique_in_rows(state, grid);
  place_unique_in_columns(state, grid);
  place_unique_in_boxes(state, grid);
}
