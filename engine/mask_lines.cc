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

}  // namespace

OnlyPlaces only_places(const MaskBoard& candidates, const PlacedDigits& placed) {
  OnlyPlaces only;
  TallyLanes rows;  // lane r: row r, added up from the lines by column
  TallyLanes columns;
  alignas(32) std::uint16_t once[kLanes], twice[kLanes];
  for (int band = 0; band < 3; ++band) {
    TallyLanes band_columns;  // lane c: the three cells of column c in this band
    for (int r = band * 3; r < band * 3 + 3; ++r) {
      columns.add(candidates.by_row.line(r));
      band_columns.add(candidates.by_row.line(r));
      rows.add(candidates.by_column.line(r));
    }
    store(once, band_columns.once);
    store(twice, band_columns.twice);
    for (int stack = 0; stack < 3; ++stack) {
      Tally box;
      for (int c = stack * 3; c < stack * 3 + 3; ++c) box = merge(box, Tally{once[c], twice[c]});
      const std::size_t b = static_cast<std::size_t>(band) * 3 + static_cast<std::size_t>(stack);
      only.boxes[b] = box.once & ~box.twice & ~placed.boxes[b];
    }
  }
  store(only.rows, rows.once & ~rows.twice & ~placed.row_lanes);
  store(only.columns, columns.once & ~columns.twice & ~placed.column_lanes);
  only.in_rows = any_lane(only.rows);
  only.in_columns = any_lane(only.columns);
  Mask any_box = 0;
  for (const Mask box : only.boxes) any_box |= box;
  only.in_boxes = any_box != 0;
  return only;
}

namespace {

// How many digits each 9-bit mask holds.
constexpr std::array<std::uint8_t, 512> kDigitCount = [] {
  std::array<std::uint8_t, 512> counts{};
  for (int m = 1; m < 512; ++m) counts[m] = static_cast<std::uint8_t>(counts[m >> 1] + (m & 1));
  return counts;
}();

// Lane k: values[k / 3] for k up to 8, then 0.
void spread_thirds(Lanes& lanes, Mask first, Mask second, Mask third) {
  const auto a = static_cast<std::uint16_t>(first);
  const auto b = static_cast<std::uint16_t>(second);
  const auto c = static_cast<std::uint16_t>(third);
  alignas(32) const std::uint16_t values[kLanes] = {a, a, a, b, b, b, c, c, c};
  load(lanes, values);
}

}  // namespace

PlacedDigits placed_digits(const MaskBoard& placed, int placed_count) {
  PlacedDigits digits;
  digits.row_lanes = Lanes{};
  digits.column_lanes = Lanes{};
  alignas(32) std::uint16_t band_values[kLanes];
  for (int band = 0; band < 3; ++band) {
    Lanes band_columns{};
    for (int i = band * 3; i < band * 3 + 3; ++i) {
      Lanes line;
      load(line, placed.by_row.line(i));
      band_columns |= line;
      load(line, placed.by_column.line(i));
      digits.row_lanes |= line;
    }
    digits.column_lanes |= band_columns;
    store(band_values, band_columns);
    for (std::size_t stack = 0; stack < 3; ++stack) {
      digits.boxes[static_cast<std::size_t>(band) * 3 + stack] =
          band_values[stack * 3] | band_values[stack * 3 + 1] | band_values[stack * 3 + 2];
    }
  }
  alignas(32) std::uint16_t row_values[kLanes], column_values[kLanes];
  store(row_values, digits.row_lanes);
  store(column_values, digits.column_lanes);
  // Each placed cell lies in three units, and a unit repeats a digit exactly when it holds fewer
  // digits than placed cells.
  int distinct = 0;
  for (int k = 0; k < kUnitSize; ++k) {
    digits.rows[k] = row_values[k];
    digits.columns[k] = column_values[k];
    distinct +=
        kDigitCount[digits.rows[k]] + kDigitCount[digits.columns[k]] + kDigitCount[digits.boxes[k]];
  }
  digits.repeated = distinct != 3 * placed_count;
  return digits;
}

void remove_placed_digits(const PlacedDigits& placed, MaskBoard& candidates, MaskLines& removed) {
  for (std::size_t third = 0; third < 3; ++third) {
    // Lines by row in band `third`: lane c lies in column c and box (third, c / 3).
    Lanes band_peers, stack_peers;
    spread_thirds(band_peers, placed.boxes[third * 3], placed.boxes[third * 3 + 1],
                  placed.boxes[third * 3 + 2]);
    band_peers |= placed.column_lanes;
    // Lines by column in stack `third`: lane r lies in row r and box (r / 3, third).
    spread_thirds(stack_peers, placed.boxes[third], placed.boxes[3 + third],
                  placed.boxes[6 + third]);
    stack_peers |= placed.row_lanes;
    for (int i = static_cast<int>(third) * 3; i < static_cast<int>(third) * 3 + 3; ++i) {
      Lanes m;
      load(m, candidates.by_row.line(i));
      const Lanes gone = m & (band_peers | static_cast<std::uint16_t>(placed.rows[i]));
      store(removed.lanes[i], gone);
      store(candidates.by_row.lanes[i], m & ~gone);
      load(m, candidates.by_column.line(i));
      store(candidates.by_column.lanes[i],
            m & ~(stack_peers | static_cast<std::uint16_t>(placed.columns[i])));
    }
  }
}
