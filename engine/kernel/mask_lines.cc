// Tallies of the units of a board of masks, and removing placed digits, nine units at a time.
#include "engine/kernel/mask_lines.h"

namespace sudoku {

inline namespace SUDOKU_ISA {

namespace {

// Which cells of a group list a digit: once or more, twice or more.
struct Tally {
  Mask once = 0;
  Mask twice = 0;
};

// Tallies of nine lines at once: lane k tallies lane k of every line added.
struct TallyLanes {
  Lanes once{};
  Lanes twice{};
};

void add(TallyLanes& tally, const Lanes& m) {
  tally.twice |= tally.once & m;
  tally.once |= m;
}

// Folds lanes k to 2k - 1 of a tally onto lanes 0 to k - 1.
template <int k>
void fold(HalfLanes& once, HalfLanes& twice) {
  const HalfLanes once_up = lanes_down<k>(once);
  const HalfLanes twice_up = lanes_down<k>(twice);
  twice |= twice_up | (once & once_up);
  once |= once_up;
}

// The tally of the nine lanes of one line.
Tally line_tally(const Lanes& line) {
  HalfLanes low, high;  // high: lane 8, then zeros
  split(line, low, high);
  HalfLanes once = low | high;
  HalfLanes twice = low & high;
  fold<4>(once, twice);
  fold<2>(once, twice);
  fold<1>(once, twice);
  return {once[0], twice[0]};
}

// Rotates the lanes within each triple, lanes 3t to 3t + 2, by one place: lane 3t takes lane
// 3t + 1, lane 3t + 1 takes 3t + 2, and lane 3t + 2 takes 3t. Rotated once and twice, a triple's
// lanes have each visited the other two places.
void rotate_within_triples(Lanes& lanes) {
  if constexpr (kLineShuffleIsCheap) {
    // One lane shuffle; on WebAssembly one for each half, of both halves' lanes.
    lanes = shuffle_within_triples(lanes);
  } else {
    // Without a cheap lane shuffle, by shifting the whole line: one lane down, or two lanes up
    // where a triple wraps round.
    HalfLanes low, high;
    split(lanes, low, high);
    const HalfLanes wrap = {0, 0, 0xFFFF, 0, 0, 0xFFFF, 0, 0};
    const HalfLanes down = low_half_down(low, high);
    const HalfLanes up = lanes_up<2>(low);
    const HalfLanes turned_low = (down & ~wrap) | (up & wrap);
    const HalfLanes turned_high = {low[6]};
    join(lanes, turned_low, turned_high);
  }
}

// Every lane of a triple gets the union of the triple.
void unite_triples(Lanes& lanes) {
  Lanes next = lanes;
  rotate_within_triples(next);
  Lanes after = next;
  rotate_within_triples(after);
  lanes |= next | after;
}

// Every lane of a triple gets the tally of the triple.
void tally_triples(TallyLanes& tally) {
  TallyLanes next = tally;
  rotate_within_triples(next.once);
  rotate_within_triples(next.twice);
  TallyLanes after = next;
  rotate_within_triples(after.once);
  rotate_within_triples(after.twice);
  tally.twice |=
      next.twice | after.twice | (tally.once & (next.once | after.once)) | (next.once & after.once);
  tally.once |= next.once | after.once;
}

// The digits placed in the columns and boxes, as lanes; the rows' come from their transpose.
struct PlacedInUnits {
  Lanes columns;                    // lane c: column c
  std::array<Lanes, 3> band_boxes;  // lane c of band b: box (b, c / 3)
};

PlacedInUnits placed_in_units_of(const MaskLines& placed) {
  PlacedInUnits in_units;
  in_units.columns = Lanes{};
  for (int band = 0; band < 3; ++band) {
    Lanes band_union{};
    for (int r = band * 3; r < band * 3 + 3; ++r) {
      Lanes line;
      load(line, placed.lines[r]);
      band_union |= line;
    }
    in_units.columns |= band_union;
    Lanes boxes = band_union;
    unite_triples(boxes);
    in_units.band_boxes[band] = boxes;
  }
  return in_units;
}

}  // namespace

// The rows' part is taken on rows 0 to 7 turned into columns, row 8 on its own line, before the
// row's own placed digits leave the candidates: a digit the row has not placed is listed by the
// same cells either way, and the digits it has placed are no row's unique digits. Placed digits
// are tallied with the candidates in the columns and boxes, and apart from them in the rows. An
// empty cell no longer lists a digit placed in its unit, so such a digit counts once per placed
// cell that holds it: twice means a repeat.
void remove_placed_digits(const MaskLines& placed, MaskLines& candidates, UniqueDigits& unique) {
  const PlacedInUnits in_units = placed_in_units_of(placed);
  Lanes pruned[kUnitSize];  // without the digits placed in the cell's column and box
  Lanes placed_lines[kUnitSize];
  for (int band = 0; band < 3; ++band) {
    // Lane c of a row in this band lies in column c and box (band, c / 3).
    const Lanes peers = in_units.band_boxes[band] | in_units.columns;
    for (int r = band * 3; r < band * 3 + 3; ++r) {
      Lanes m;
      load(m, candidates.lines[r]);
      load(placed_lines[r], placed.lines[r]);
      pruned[r] = m & ~peers;
    }
  }
  Lanes turned[kUnitSize];  // lanes 0 to 7: the candidates of rows 0 to 7; 8 to 15: placed
  transpose_row_pairs(pruned, placed_lines, turned);
  TallyLanes rows;
  for (const Lanes& line : turned) add(rows, line);
  HalfLanes once, placed_once, twice, placed_twice;
  split(rows.once, once, placed_once);
  split(rows.twice, twice, placed_twice);
  const Tally row_8 = line_tally(pruned[8]);
  const Tally placed_8 = line_tally(placed_lines[8]);
  const HalfLanes unique_rows = once & ~twice & ~placed_once;
  std::memcpy(unique.rows.data(), &unique_rows, sizeof unique_rows);
  unique.rows[8] = static_cast<std::uint16_t>(row_8.once & ~row_8.twice & ~placed_8.once);
  std::uint16_t row_digits[kUnitSize];
  std::memcpy(row_digits, &placed_once, sizeof placed_once);
  row_digits[8] = static_cast<std::uint16_t>(placed_8.once);
  const Mask rows_repeat = nonzero_half_lanes(placed_twice) | placed_8.twice;

  TallyLanes columns;  // lane c: column c
  Lanes repeated_lanes{};
  for (int band = 0; band < 3; ++band) {
    TallyLanes boxes;  // lane c: first the three cells of column c in this band, then its box
    for (int r = band * 3; r < band * 3 + 3; ++r) {
      Lanes line = pruned[r] & ~broadcast_lanes(row_digits[r]);
      store(candidates.lines[r], line);
      line |= placed_lines[r];
      add(columns, line);
      add(boxes, line);
    }
    tally_triples(boxes);
    store(unique.band_boxes[band], boxes.once & ~boxes.twice & ~in_units.band_boxes[band]);
    repeated_lanes |= boxes.twice & in_units.band_boxes[band];
  }
  store(unique.columns, columns.once & ~columns.twice & ~in_units.columns);
  repeated_lanes |= columns.twice & in_units.columns;
  unique.repeated = rows_repeat != 0 || any_lane(repeated_lanes);
}

// Bottom-up, so that what lies below the current row is known: per column, and per column of the
// band, which the box spreads over its triple. Written on lanes, though it runs only on boards
// that repeat a digit: the trial boards whose guess was wrong are such boards in every sweep after
// the repeat appears, which on diabolical puzzles is a good share of all sweeps, and a plain loop
// over the 81 cells and their later peers measured slower in BM_Schedule.
std::array<unsigned, kUnitSize> overruled_cells(const MaskLines& placed) {
  std::array<unsigned, kUnitSize> overruled{};
  Lanes column_below{}, band_below{};
  for (int r = kUnitSize - 1; r >= 0; --r) {
    if (r % 3 == 2) band_below = Lanes{};
    Lanes line;
    load(line, placed.lines[r]);
    Lanes box_below = band_below;
    unite_triples(box_below);
    HalfLanes low, high, later_low, later_high;
    split(line, low, high);
    split(column_below | box_below, later_low, later_high);
    // Later in the row: lane c gets lanes c + 1 to 8.
    HalfLanes after = low_half_down(low, high);
    after |= lanes_down<1>(after);
    after |= lanes_down<2>(after);
    after |= lanes_down<4>(after);
    overruled[r] = nonzero_half_lanes(low & (later_low | after)) |
                   unsigned{(high[0] & later_high[0]) != 0} << 8;
    column_below |= line;
    band_below |= line;
  }
  return overruled;
}

bool repeats_a_digit(const MaskLines& placed) {
  TallyLanes columns;
  Lanes twice{};
  Mask rows_twice = 0;
  for (int band = 0; band < 3; ++band) {
    TallyLanes boxes;
    for (int r = band * 3; r < band * 3 + 3; ++r) {
      Lanes line;
      load(line, placed.lines[r]);
      add(columns, line);
      add(boxes, line);
      rows_twice |= line_tally(line).twice;
    }
    tally_triples(boxes);
    twice |= boxes.twice;
  }
  twice |= columns.twice;
  return rows_twice != 0 || any_lane(twice);
}

}  // namespace SUDOKU_ISA

}  // namespace sudoku
