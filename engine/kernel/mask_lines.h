// A board of 9-bit masks kept by rows in 16-lane lines, with the tallies of its units, computed
// for nine units at a time on the lanes of lanes.h, and SSE2, AVX2 or WebAssembly SIMD
// instructions where they help.
//
// The words used for the engine's data, here and in propagate.cc:
//   mask        a set of digits, bit d for digit d + 1 (Mask, 9 bits)
//   line        the sixteen lanes of one row in memory (MaskLines::lines[r]); `Lanes` is a line
//               in registers, `HalfLanes` eight of its lanes
//   lane        one cell's place in a line: lane c is column c; lanes 9 to 15 are always 0
//   candidates  the digits still possible in each empty cell (0 for a placed cell)
//   placed      the digit bit of each placed cell (0 for an empty cell)
//   placed in units  the union of the placed digits of each row, column and box (PlacedInUnits)
//   tally       which cells of a unit list a digit once or more, and twice or more
//   unique      the digits a unit has not placed and only one of its cells lists
//   band        rows 3b to 3b + 2; stack: columns 3s to 3s + 2
//   triple      lanes 3s to 3s + 2 of a line: the row's cells in stack s, within box (band, s)
//   filled      the cells a pass has placed digits in, written into the grid when it ends
//   settled     a pass whose last sweep left the grid unchanged: more sweeps change nothing
#ifndef SUDOKU_ENGINE_KERNEL_MASK_LINES_H_
#define SUDOKU_ENGINE_KERNEL_MASK_LINES_H_

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/kernel/isa.h"
#include "engine/kernel/lanes.h"
#include "engine/kernel/masks.h"
#include "engine/mask_board.h"

inline namespace SUDOKU_ISA {

// Eight lanes from two words of four lanes each, lane 0 in the low bits.
inline HalfLanes half_lanes(std::uint64_t first, std::uint64_t second) {
  const std::uint64_t words[2] = {first, second};
  HalfLanes lanes;
  std::memcpy(&lanes, words, sizeof lanes);
  return lanes;
}

#if defined(SUDOKU_VECTOR_EXTENSIONS)
using Words = std::int32_t __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));

// Lane by lane, the digit bit 2^(v - 1) of a grid value v from 1 to 9, and 0 for 0: built as the
// exponent of a float, since plain x86-64 has no shift by a different count in each lane.
inline Words digit_bits(const Words& values) {
  const Words exponent = (values + 126) << 23;
  Floats powers;
  std::memcpy(&powers, &exponent, sizeof powers);
  return __builtin_convertvector(powers, Words);  // 0.5 for an empty cell truncates to 0
}

// The digit bits of the first eight cells of a grid row, as lanes.
inline HalfLanes row_digit_bits(const std::array<std::int32_t, kUnitSize>& row) {
  using QuarterLanes = std::uint16_t __attribute__((vector_size(8)));
  Words low, high;
  std::memcpy(&low, row.data(), sizeof low);
  std::memcpy(&high, &row[4], sizeof high);
  const QuarterLanes first = __builtin_convertvector(digit_bits(low), QuarterLanes);
  const QuarterLanes second = __builtin_convertvector(digit_bits(high), QuarterLanes);
  return __builtin_shufflevector(first, second, 0, 1, 2, 3, 4, 5, 6, 7);
}
#else
// The digit bits of the first eight cells of a grid row, as lanes.
inline HalfLanes row_digit_bits(const std::array<std::int32_t, kUnitSize>& row) {
  HalfLanes bits;
  for (int c = 0; c < 8; ++c) bits[c] = static_cast<std::uint16_t>(kDigitBits[row[c]]);
  return bits;
}
#endif

// The lines of MaskLines (mask_board.h): line r holds row r, one cell a lane:
//
//   lane:   0  1  2 | 3  4  5 | 6  7  8 | 9 ... 15
//   cell:  (r,0) .. | (r,3).. | (r,6).. | always 0
//           triple 0  triple 1  triple 2
//
// Lane c of every line is column c, so a column's tally is lane c of the nine lines added up.
// The three lines of a band, added up, give lane c the tally of column c within the band; each
// triple rotated within itself, once and twice, so that every lane of the triple has visited the
// other two, then gives all three lanes the tally of box (band, s).

inline void load(Lanes& lanes, const std::uint16_t* line) {
  std::memcpy(&lanes, line, sizeof lanes);
}
inline void store(std::uint16_t* line, const Lanes& lanes) {
  std::memcpy(line, &lanes, sizeof lanes);
}

// A line's lanes 0 to 7 and 8 to 15, and back. On plain x86-64, where a line takes two
// registers, the compilers lower a shuffle between a line and its halves lane by lane, while
// copies become register moves.
inline void split(const Lanes& lanes, HalfLanes& low, HalfLanes& high) {
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
  low = __builtin_shufflevector(lanes, lanes, 0, 1, 2, 3, 4, 5, 6, 7);
  high = __builtin_shufflevector(lanes, lanes, 8, 9, 10, 11, 12, 13, 14, 15);
#else
  std::memcpy(&low, &lanes, sizeof low);
  std::memcpy(&high, reinterpret_cast<const char*>(&lanes) + sizeof low, sizeof high);
#endif
}
inline void join(Lanes& lanes, const HalfLanes& low, const HalfLanes& high) {
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
  lanes = __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
#else
  std::memcpy(&lanes, &low, sizeof low);
  std::memcpy(reinterpret_cast<char*>(&lanes) + sizeof low, &high, sizeof high);
#endif
}

// Stores a line whole: eight lanes, then the ninth and zeros.
inline void store(std::uint16_t* line, const HalfLanes& first, Mask ninth) {
  const HalfLanes second = {static_cast<std::uint16_t>(ninth)};
  Lanes lanes;
  join(lanes, first, second);
  store(line, lanes);
}

// All ones in the lanes that are 0, for lanes below 0x8000: the top bit of (m | 0x8000) - 1 tells
// whether m is non-zero. Plain lane arithmetic, since the compilers split a comparison of a
// 16-lane line into single lanes where a line takes two SSE2 registers.
inline Lanes zero_lanes(const Lanes& m) {
#if defined(SUDOKU_AVX2_INSTRUCTIONS) || defined(SUDOKU_WASM_SIMD_INSTRUCTIONS)
  // One instruction where a line fits one register, two on WebAssembly, whose comparison of a
  // line splits into one for each half.
  const Lanes zero = m == 0;
  return zero;
#else
  constexpr std::uint16_t kTop = 0x8000;
  return (((m | kTop) - 1) >> 15) - 1;
#endif
}

// Bit k set: lane k, k up to 8, is not 0.
inline unsigned nonzero_lanes(const Lanes& lanes) {
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
  __m256i values;
  std::memcpy(&values, &lanes, sizeof values);
  const __m256i empty = _mm256_cmpeq_epi16(values, _mm256_setzero_si256());
  // Packed within each half: bytes 0 to 7 are lanes 0 to 7, bytes 16 to 23 lanes 8 to 15.
  const auto bits = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_packs_epi16(empty, empty)));
  return ~((bits & 0xFF) | (bits >> 8 & 0x100)) & 0x1FF;
#elif defined(SUDOKU_SSE2_INSTRUCTIONS)
  __m128i halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = _mm_cmpeq_epi16(halves[0], zero);
  const __m128i high = _mm_cmpeq_epi16(halves[1], zero);
  const auto empty = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
  return ~empty & 0x1FF;
#elif defined(SUDOKU_WASM_SIMD_INSTRUCTIONS)
  v128_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  const v128_t zero = wasm_i16x8_splat(0);
  // Narrowed with saturation, all ones stay all ones: one byte a lane, lanes 0 to 15.
  const v128_t set =
      wasm_i8x16_narrow_i16x8(wasm_i16x8_ne(halves[0], zero), wasm_i16x8_ne(halves[1], zero));
  return wasm_i8x16_bitmask(set) & 0x1FF;
#else
  unsigned found = 0;
  for (int k = 0; k < kUnitSize; ++k) found |= unsigned{lanes[k] != 0} << k;
  return found;
#endif
}

// Bit k set: lane k of the eight is not 0.
inline unsigned nonzero_half_lanes(const HalfLanes& lanes) {
#if defined(SUDOKU_SSE2_INSTRUCTIONS)
  __m128i values;
  std::memcpy(&values, &lanes, sizeof values);
  const __m128i zero = _mm_setzero_si128();
  const __m128i empty = _mm_packs_epi16(_mm_cmpeq_epi16(values, zero), zero);
  return ~static_cast<unsigned>(_mm_movemask_epi8(empty)) & 0xFF;
#elif defined(SUDOKU_WASM_SIMD_INSTRUCTIONS)
  v128_t values;
  std::memcpy(&values, &lanes, sizeof values);
  return wasm_i16x8_bitmask(wasm_i16x8_ne(values, wasm_i16x8_splat(0)));
#else
  unsigned found = 0;
  for (int k = 0; k < 8; ++k) found |= unsigned{lanes[k] != 0} << k;
  return found;
#endif
}

// Bit k set: lane k of the two lines, k up to 8, differs.
inline unsigned differing_lanes(const std::uint16_t* line, const std::uint16_t* other) {
  Lanes a, b;
  load(a, line);
  load(b, other);
  return nonzero_lanes(a ^ b);
}

// Whether any lane is non-zero.
inline bool any_lane(const Lanes& lanes) {
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
  __m256i values;
  std::memcpy(&values, &lanes, sizeof values);
  return _mm256_testz_si256(values, values) == 0;
#elif defined(SUDOKU_SSE2_INSTRUCTIONS)
  __m128i halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  const __m128i both = _mm_or_si128(halves[0], halves[1]);
  return _mm_movemask_epi8(_mm_cmpeq_epi8(both, _mm_setzero_si128())) != 0xFFFF;
#elif defined(SUDOKU_WASM_SIMD_INSTRUCTIONS)
  v128_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return wasm_v128_any_true(wasm_v128_or(halves[0], halves[1]));
#else
  std::uint64_t words[4];
  std::memcpy(words, &lanes, sizeof words);
  return (words[0] | words[1] | words[2] | words[3]) != 0;
#endif
}

// `value` in every lane. With the intrinsics, since the compilers build a broadcast to a line of
// two registers lane by lane through memory.
inline Lanes broadcast_lanes(std::uint16_t value) {
  Lanes lanes;
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
  const __m256i all = _mm256_set1_epi16(static_cast<short>(value));
  std::memcpy(&lanes, &all, sizeof lanes);
#elif defined(SUDOKU_SSE2_INSTRUCTIONS)
  const __m128i half = _mm_set1_epi16(static_cast<short>(value));
  const __m128i both[2] = {half, half};
  std::memcpy(&lanes, both, sizeof lanes);
#elif defined(SUDOKU_WASM_SIMD_INSTRUCTIONS)
  const v128_t half = wasm_u16x8_splat(value);
  const v128_t both[2] = {half, half};
  std::memcpy(&lanes, both, sizeof lanes);
#else
  for (int k = 0; k < kLanes; ++k) lanes[k] = value;
#endif
  return lanes;
}

// The digits placed in each unit, as lanes and as numbers.
struct PlacedInUnits {
  Lanes columns;                    // lane c: column c
  std::array<Lanes, 3> band_boxes;  // lane c of band b: box (b, c / 3)
  std::array<Mask, kUnitSize> rows, boxes;
};

// From the digit bits of the placed cells, by rows.
PlacedInUnits placed_in_units_of(const MaskLines& placed);

// For every unit, the digits unique in it: the digits that it has not placed and that exactly
// one of its cells lists; and whether some unit holds a digit twice.
struct UniqueDigits {
  std::array<std::uint16_t, kUnitSize> rows;
  alignas(32) std::uint16_t columns[kLanes];        // lane c: column c
  alignas(32) std::uint16_t band_boxes[3][kLanes];  // lane c of band b: box (b, c / 3)
  bool repeated;
};

// `candidates` are the empty cells' candidates and `placed` the placed cells' digit bits, both
// by rows, after the placed digits have been removed.
UniqueDigits unique_digits(const MaskLines& candidates, const MaskLines& placed,
                           const PlacedInUnits& placed_in_units);

// From the placed cells' digit bits by rows: bit c of entry r is set when the placed cell (r, c)
// holds the same digit as a later cell, in row-major order, of its row, column or box.
std::array<unsigned, kUnitSize> overruled_cells(const MaskLines& placed);

// Whether a row, a column or a box holds the same digit in two placed cells.
bool repeats_a_digit(const MaskLines& placed);

// Removes from every cell of `candidates` (lines by row) the digits placed in its row, column
// and box.
void remove_placed_digits(const PlacedInUnits& placed_in_units, MaskLines& candidates);

// The operations of one build, on masks (propagate.cc, trial_placement.cc, cube_masks.cc).

// Up to `count` sweeps on the board, stopping after one that leaves the grid unchanged. Without
// `check`, the end's `consistent` is left true, whatever the grid holds.
PassEnd run_sweeps(MaskBoard& board, int count, bool check);

// A row's candidate masks, one per lane, from its nine cells' slots; and the whole cube so.
void read_mask_line(const std::array<std::array<std::int32_t, kUnitSize>, kUnitSize>& row,
                    std::uint16_t* line);
void read_masks(const CandidateCube& cube, MaskLines& masks);

// The column of the first cell of a line with exactly two candidates, or -1.
int first_two_candidate_cell(const std::uint16_t* line);

// place_trial_value on masks, and on the integer cube.
bool place_mask_trial_value(MaskBoard& board, TrialPick pick);
void place_cube_trial_value(const CandidateCube& cube, Grid& grid, TrialPick pick);

}  // namespace SUDOKU_ISA

#endif  // SUDOKU_ENGINE_KERNEL_MASK_LINES_H_
