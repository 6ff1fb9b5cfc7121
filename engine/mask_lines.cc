// Tallies of the units of a board of masks, and removing placed digits, nine units at a time.
#include "engine/mask_lines.h"

namespace {

// Tallies of all nine lines of a layout at once: lane k tallies cell k of every line added.
struct TallyLanes {
  Lanes once{};
  Lanes twice{};

  void add(const std::uint16_t* line) {
    Lanes m;
    load(m, line);
    twice |= once & m;
    once |= m;
  }
};

// The lanes as plain numbers, to read one at a time.
struct TallyValues {
  std::uint16_t once[kLanes];
  std::uint16_t twice[kLanes];

  explicit TallyValues(const TallyLanes& tally) {
    store(once, tally.once);
    store(twice, tally.twice);
  }
  Tally lane(int k) const { return {once[k], twice[k]}; }
};

}  // namespace

UnitTallies tally_units(const MaskBoard& masks) {
  UnitTallies tallies;
  TallyLanes rows;  // lane r: row r, added up from the lines by column
  TallyLanes columns;
  for (int band = 0; band < 3; ++band) {
    TallyLanes band_columns;  // lane c: the three cells of column c in this band
    for (int r = band * 3; r < band * 3 + 3; ++r) {
      columns.add(masks.by_row.line(r));
      band_columns.add(masks.by_row.line(r));
      rows.add(masks.by_column.line(r));
    }
    const TallyValues band_values(band_columns);
    for (int stack = 0; stack < 3; ++stack) {
      tallies.boxes[band * 3 + stack] =
          merge(merge(band_values.lane(stack * 3), band_values.lane(stack * 3 + 1)),
                band_values.lane(stack * 3 + 2));
    }
  }
  const TallyValues row_values(rows), column_values(columns);
  Mask twice = 0;
  for (int k = 0; k < kUnitSize; ++k) {
    tallies.rows[k] = row_values.lane(k);
    tallies.columns[k] = column_values.lane(k);
    twice |= tallies.rows[k].twice | tallies.columns[k].twice | tallies.boxes[k].twice;
  }
  tallies.repeated = twice != 0;
  return tallies;
}

namespace {

// One layout's part of remove_placed_digits. `across` has in lane k the digits placed in the
// unit that lane k crosses (a column for lines by row); `along` the digits of each line's own
// unit; `box_of(line, k)` the box of lane k of a line.
template <typename BoxOf>
void remove_from_lines(const std::array<Tally, kUnitSize>& across,
                       const std::array<Tally, kUnitSize>& along,
                       const std::array<Tally, kUnitSize>& boxes, BoxOf box_of, MaskLines& masks,
                       MaskLines* removed) {
  for (int third = 0; third < 3; ++third) {
    // Lane k: the digits placed across, or in the box that lane k of these three lines lies in.
    alignas(32) std::uint16_t peer_values[kLanes] = {};
    for (int k = 0; k < kUnitSize; ++k) {
      peer_values[k] =
          static_cast<std::uint16_t>(across[k].once | boxes[box_of(third * 3, k)].once);
    }
    Lanes peers;
    load(peers, peer_values);
    for (int line = third * 3; line < third * 3 + 3; ++line) {
      Lanes m;
      load(m, masks.lanes[line]);
      const Lanes gone = m & (peers | static_cast<std::uint16_t>(along[line].once));
      store(masks.lanes[line], m & ~gone);
      if (removed != nullptr) store(removed->lanes[line], gone);
    }
  }
}

}  // namespace

void remove_placed_digits(const UnitTallies& placed, MaskBoard& candidates, MaskLines& removed) {
  remove_from_lines(
      placed.columns, placed.rows, placed.boxes, [](int r, int c) { return (r / 3) * 3 + c / 3; },
      candidates.by_row, &removed);
  remove_from_lines(
      placed.rows, placed.columns, placed.boxes, [](int c, int r) { return (r / 3) * 3 + c / 3; },
      candidates.by_column, nullptr);
}
