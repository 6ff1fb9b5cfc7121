// Tallies of the units of a board of masks, and removing placed digits, nine units at a time.
#include "engine/mask_lines.h"

inline namespace SUDOKU_ISA {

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

namespace {

// Folds lanes k to 2k - 1 of a tally onto lanes 0 to k - 1.
template <int k>
void fold(HalfLanes& once, HalfLanes& twice) {
  const HalfLanes zero{};
  const HalfLanes once_up =
      __builtin_shufflevector(once, zero, k, k + 1, k + 2, k + 3, k + 4, k + 5, k + 6, k + 7);
  const HalfLanes twice_up =
      __builtin_shufflevector(twice, zero, k, k + 1, k + 2, k + 3, k + 4, k + 5, k + 6, k + 7);
  twice |= twice_up | (once & once_up);
  once |= once_up;
}

// The tally of the nine cells of one line.
Tally line_tally(const std::uint16_t* line) {
  HalfLanes low, high;  // lanes 0 to 7; lane 8 and zeros
  std::memcpy(&low, line, sizeof low);
  std::memcpy(&high, line + 8, sizeof high);
  HalfLanes once = low | high;
  HalfLanes twice = low & high;
  fold<4>(once, twice);
  fold<2>(once, twice);
  fold<1>(once, twice);
  return {once[0], twice[0]};
}

}  // namespace

OnlyPlaces only_places(const MaskLines& candidates, const PlacedDigits& placed) {
  OnlyPlaces only;
  TallyLanes columns;  // lane c: column c
  alignas(32) std::uint16_t once[kLanes], twice[kLanes];
  Mask any_row = 0;
  for (int band = 0; band < 3; ++band) {
    TallyLanes band_columns;  // lane c: the three cells of column c in this band
    for (int r = band * 3; r < band * 3 + 3; ++r) {
      columns.add(candidates.line(r));
      band_columns.add(candidates.line(r));
      const Tally row = line_tally(candidates.line(r));
      only.rows[r] = static_cast<std::uint16_t>(row.once & ~row.twice & ~placed.rows[r]);
      any_row |= only.rows[r];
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
  store(only.columns, columns.once & ~columns.twice & ~placed.column_lanes);
  only.in_rows = any_row != 0;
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

PlacedDigits placed_digits(const Grid& grid) {
  PlacedDigits digits;
  Words columns_low{}, columns_high{};  // columns 0 to 3 and 4 to 7
  Mask column_8 = 0;
  Words placed_low{}, placed_high{};  // minus the count of placed cells, lane by lane
  int placed_8 = 0;
  for (int band = 0; band < 3; ++band) {
    Words band_low{}, band_high{};
    Mask band_8 = 0;
    for (int r = band * 3; r < band * 3 + 3; ++r) {
      Words low, high;
      std::memcpy(&low, grid[r].data(), sizeof low);
      std::memcpy(&high, &grid[r][4], sizeof high);
      const Words bits_low = digit_bits(low), bits_high = digit_bits(high);
      const Mask bit_8 = kDigitBits[grid[r][8]];
      band_low |= bits_low;
      band_high |= bits_high;
      band_8 |= bit_8;
      const Words row = bits_low | bits_high;
      digits.rows[r] = static_cast<Mask>(row[0] | row[1] | row[2] | row[3]) | bit_8;
      placed_low += low != 0;
      placed_high += high != 0;
      placed_8 += grid[r][8] != 0;
    }
    columns_low |= band_low;
    columns_high |= band_high;
    column_8 |= band_8;
    const std::size_t first = static_cast<std::size_t>(band) * 3;
    digits.boxes[first] = static_cast<Mask>(band_low[0] | band_low[1] | band_low[2]);
    digits.boxes[first + 1] = static_cast<Mask>(band_low[3] | band_high[0] | band_high[1]);
    digits.boxes[first + 2] = static_cast<Mask>(band_high[2] | band_high[3]) | band_8;
  }
  for (int k = 0; k < 4; ++k) {
    digits.columns[k] = static_cast<Mask>(columns_low[k]);
    digits.columns[k + 4] = static_cast<Mask>(columns_high[k]);
  }
  digits.columns[8] = column_8;
  const Words placed = placed_low + placed_high;  // each lane -1 per placed cell
  const int placed_count = placed_8 - (placed[0] + placed[1] + placed[2] + placed[3]);

  alignas(32) std::uint16_t column_values[kLanes] = {};
  // Each placed cell lies in three units, and a unit repeats a digit exactly when it holds fewer
  // digits than placed cells.
  int distinct = 0;
  for (int k = 0; k < kUnitSize; ++k) {
    column_values[k] = static_cast<std::uint16_t>(digits.columns[k]);
    distinct +=
        kDigitCount[digits.rows[k]] + kDigitCount[digits.columns[k]] + kDigitCount[digits.boxes[k]];
  }
  load(digits.column_lanes, column_values);
  digits.repeated = distinct != 3 * placed_count;
  return digits;
}

void remove_placed_digits(const PlacedDigits& placed, MaskLines& candidates, MaskLines& removed) {
  for (std::size_t band = 0; band < 3; ++band) {
    // Lane c of a row in this band lies in column c and box (band, c / 3).
    Lanes peers;
    spread_thirds(peers, placed.boxes[band * 3], placed.boxes[band * 3 + 1],
                  placed.boxes[band * 3 + 2]);
    peers |= placed.column_lanes;
    for (int r = static_cast<int>(band) * 3; r < static_cast<int>(band) * 3 + 3; ++r) {
      Lanes m;
      load(m, candidates.line(r));
      const Lanes gone = m & (peers | static_cast<std::uint16_t>(placed.rows[r]));
      store(removed.lanes[r], gone);
      store(candidates.lanes[r], m & ~gone);
    }
  }
}

}  // namespace SUDOKU_ISA
