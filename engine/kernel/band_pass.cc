// The pass with a band's three rows in one register: the sweep of propagate.cc, step for step, on
// three registers of masks where the lines take nine. propagate.cc says what each step computes
// and why; here are only the ways the layout reaches a unit.
//
// Lane 9i + c of band b is cell (3b + i, c), so that a band's rows are nine lanes each, their
// triples three lanes each, and a column's three cells of the band nine lanes apart. Every unit's
// union or tally is then taken in two rotations of three: within each triple, then of the triples
// of a row, or of the rows of a band, which for the band's column leaves only the three bands to
// add. Every lane of a unit ends with the unit's union or tally, so steps 2 to 6 act on whole
// registers.
#include "engine/kernel/band_pass.h"

#if defined(SUDOKU_BAND_LAYOUT)

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/kernel/mask_lines.h"
#include "engine/kernel/simd.h"

namespace sudoku {

inline namespace SUDOKU_ISA {

namespace {

constexpr std::size_t kBands = 3;

using LaneTable = std::array<std::uint16_t, kBandLanes>;

// The table in which lane (i, c) of a band takes lane `from(i, c)`; the lanes past the band's
// cells keep their own, which are 0.
template <typename From>
constexpr LaneTable lane_table(From from) {
  LaneTable table{};
  for (int lane = 0; lane < kBandLanes; ++lane) {
    table[lane] = static_cast<std::uint16_t>(lane < kBandCells ? from(lane / 9, lane % 9) : lane);
  }
  return table;
}

// Each rotation of three, by one place and by two: within the triples, of the triples within
// their row, and of the rows within their band.
template <int k>
constexpr LaneTable kWithinTriples = lane_table([](int i, int c) {
  return 9 * i + c / 3 * 3 + (c % 3 + k) % 3;
});
template <int k>
constexpr LaneTable kAlongRow = lane_table([](int i, int c) {
  return 9 * i + (c / 3 + k) % 3 * 3 + c % 3;
});
template <int k>
constexpr LaneTable kDownBand = lane_table([](int i, int c) { return 9 * ((i + k) % 3) + c; });

// The rotations as registers, loaded once a pass.
struct Rotations {
  Band within_triples[2], along_row[2], down_band[2];
};

Rotations load_rotations() {
  return {{band_table(kWithinTriples<1>.data()), band_table(kWithinTriples<2>.data())},
          {band_table(kAlongRow<1>.data()), band_table(kAlongRow<2>.data())},
          {band_table(kDownBand<1>.data()), band_table(kDownBand<2>.data())}};
}

// The union of a lane and the two that a rotation of three brings it.
Band unite(const Band& lanes, const Band (&rotation)[2]) {
  return or3(lanes, permute(lanes, rotation[0]), permute(lanes, rotation[1]));
}

// Which digits a group of cells lists once or more, and twice or more.
struct Tally {
  Band once;
  Band twice;
};

// The tally of three disjoint groups, from each one's tally.
Tally add(const Tally& a, const Tally& b, const Tally& c) {
  return {or3(a.once, b.once, c.once),
          band_or(or3(a.twice, b.twice, c.twice), majority(a.once, b.once, c.once))};
}

// A lane's tally with the two that a rotation of three brings it: of single cells, and of groups.
Tally tally_cells(const Band& lanes, const Band (&rotation)[2]) {
  const Band first = permute(lanes, rotation[0]);
  const Band second = permute(lanes, rotation[1]);
  return {or3(lanes, first, second), majority(lanes, first, second)};
}
Tally tally_groups(const Tally& tally, const Band (&rotation)[2]) {
  return add(tally, {permute(tally.once, rotation[0]), permute(tally.twice, rotation[0])},
             {permute(tally.once, rotation[1]), permute(tally.twice, rotation[1])});
}

// The board as the sweeps work on it (SweepState in propagate.cc), and the cube as step 2 last
// left it.
struct BandState {
  Band candidates[kBands];
  Band placed[kBands];
  Band masks[kBands];
  bool repeated = false;
};

// The placed digits by lines, for the checks that are written on lines: they run only on boards
// that repeat a digit.
MaskLines placed_lines(const BandState& state) {
  MaskLines lines;
  for (std::size_t b = 0; b < kBands; ++b) write_band(state.placed[b], b, lines);
  return lines;
}

// Step 2's overruled cells, as clear_overruled_cells in propagate.cc.
void clear_overruled_cells(BandState& state) {
  const std::array<unsigned, kUnitSize> overruled = overruled_cells(placed_lines(state));
  for (std::size_t b = 0; b < kBands; ++b) {
    const std::uint32_t cells =
        overruled[3 * b] | overruled[3 * b + 1] << 9 | overruled[3 * b + 2] << 18;
    state.masks[b] = clear_lanes(state.masks[b], cells);
  }
}

// Steps 2 to 6 of a sweep, after step 1; returns whether steps 3 to 6 placed anything.
bool sweep(BandState& state, const Rotations& turn) {
  // The digits placed in each unit.
  Band in_rows[kBands], in_boxes[kBands], band_columns[kBands];
  for (std::size_t b = 0; b < kBands; ++b) {
    const Band& placed = state.placed[b];
    const Band in_triples = unite(placed, turn.within_triples);
    in_rows[b] = unite(in_triples, turn.along_row);
    in_boxes[b] = unite(in_triples, turn.down_band);
    band_columns[b] = unite(placed, turn.down_band);
  }
  const Band in_columns = or3(band_columns[0], band_columns[1], band_columns[2]);

  // Step 2, and the tallies of the units' candidates and placed digits.
  Band unique_rows[kBands], unique_boxes[kBands];
  Tally columns[kBands];
  Band repeated{};
  for (std::size_t b = 0; b < kBands; ++b) {
    state.candidates[b] = and_not(state.candidates[b], or3(in_rows[b], in_boxes[b], in_columns));
    const Band listed = band_or(state.candidates[b], state.placed[b]);
    state.masks[b] = listed;
    const Tally triples = tally_cells(listed, turn.within_triples);
    const Tally row = tally_groups(triples, turn.along_row);
    const Tally box = tally_groups(triples, turn.down_band);
    columns[b] = tally_cells(listed, turn.down_band);
    unique_rows[b] = only_first(row.once, row.twice, in_rows[b]);
    unique_boxes[b] = only_first(box.once, box.twice, in_boxes[b]);
    repeated = or_and(or_and(repeated, row.twice, in_rows[b]), box.twice, in_boxes[b]);
  }
  const Tally column = add(columns[0], columns[1], columns[2]);
  const Band unique_columns = only_first(column.once, column.twice, in_columns);
  repeated = or_and(repeated, column.twice, in_columns);
  state.repeated = any_band_lane(repeated);
  if (state.repeated) clear_overruled_cells(state);

  // Steps 3 to 6: a later step's digit stands over an earlier one's, and of one step's digits
  // for a cell the largest.
  Band placed_any{};
  for (std::size_t b = 0; b < kBands; ++b) {
    const Band& m = state.candidates[b];
    const Band step_3 = single_bit_lanes(m);
    const Band step_4 = band_and(m, unique_rows[b]);
    const Band step_5 = band_and(m, unique_columns);
    const Band step_6 = band_and(m, unique_boxes[b]);
    Band digits = unless_zero(unless_zero(unless_zero(step_6, step_5), step_4), step_3);
    if (any_multiple_bits(digits)) digits = highest_bits(digits);
    state.placed[b] = band_or(state.placed[b], digits);
    state.candidates[b] = where_zero(digits, m);
    placed_any = band_or(placed_any, digits);
  }
  return any_band_lane(placed_any);
}

}  // namespace

void run_band_sweeps(MaskBoard& board, int count, bool check, PassEnd& end) {
  const Rotations turn = load_rotations();
  BandState state;
  for (std::size_t b = 0; b < kBands; ++b) {  // step 1
    state.masks[b] = read_band(board.cube, b);
    state.placed[b] = read_band_digits(board.grid, b);
    state.candidates[b] = where_zero(state.placed[b], state.masks[b]);
  }
  bool settled = false;
  for (int s = 0; s < count && !settled; ++s) settled = !sweep(state, turn);
  for (std::size_t b = 0; b < kBands; ++b) {
    write_band(state.masks[b], b, board.cube);
    write_band_digits(state.placed[b], b, board.grid);
  }
  end = {settled, !check || (settled ? !state.repeated : !repeats_a_digit(placed_lines(state)))};
}

}  // namespace SUDOKU_ISA

}  // namespace sudoku

#endif
