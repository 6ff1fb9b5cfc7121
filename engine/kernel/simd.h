// Every intrinsic and every instruction-set choice of the engine: the lanes the sweep computes
// with, and each lane primitive whose body differs from one instruction set to another, with the
// blocks in which grid_line.cc, built once, reads and writes the one-line text of grids. With GCC
// or Clang the lanes are the compilers' vector extensions, lowered to SSE2, AVX2 or AVX-512VL on
// x86-64 and to WebAssembly SIMD in the page, with intrinsics where the compilers' lowering falls
// short; elsewhere, or built with SUDOKU_SIMD=0, they are plain arrays with the same operators, in
// standard C++ only. The rest of the kernel is written once, on these, for every build; isa.h
// says which build a translation unit is.
#ifndef SUDOKU_ENGINE_KERNEL_SIMD_H_
#define SUDOKU_ENGINE_KERNEL_SIMD_H_

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/board.h"
#include "engine/kernel/isa.h"
#include "engine/kernel/masks.h"
#include "engine/mask_board.h"

#if defined(SUDOKU_AVX2_INSTRUCTIONS)
// GCC 12 warns of the undefined registers that its own AVX-512 intrinsics start from.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#elif defined(SUDOKU_SSE2_INSTRUCTIONS)
#include <emmintrin.h>
#elif defined(SUDOKU_WASM_SIMD_INSTRUCTIONS)
#include <wasm_simd128.h>
#endif

namespace sudoku {

inline namespace SUDOKU_ISA {

#if defined(SUDOKU_VECTOR_EXTENSIONS)

// Sixteen 16-bit lanes (two SSE2 registers, or one AVX2 register) and eight (one SSE2 register).
using Lanes = std::uint16_t __attribute__((vector_size(32)));
using HalfLanes = std::uint16_t __attribute__((vector_size(16)));

// Lane i gets lane i + k; the top k lanes get 0.
template <int k>
HalfLanes lanes_down(const HalfLanes& lanes) {
  const HalfLanes zero{};
  return __builtin_shufflevector(lanes, zero, k, k + 1, k + 2, k + 3, k + 4, k + 5, k + 6, k + 7);
}

// Lane i gets lane i - k; the bottom k lanes get 0.
template <int k>
HalfLanes lanes_up(const HalfLanes& lanes) {
  const HalfLanes zero{};
  return __builtin_shufflevector(zero, lanes, 8 - k, 9 - k, 10 - k, 11 - k, 12 - k, 13 - k, 14 - k,
                                 15 - k);
}

// Lanes 0 to 7 of a line moved one lane down: lane i gets lane i + 1 of the line, so lane 7 gets
// lane 0 of the high half.
inline HalfLanes low_half_down(const HalfLanes& low, const HalfLanes& high) {
  const HalfLanes zero{};
  return __builtin_shufflevector(low, zero, 1, 2, 3, 4, 5, 6, 7, 8) |
         __builtin_shufflevector(zero, high, 0, 1, 2, 3, 4, 5, 6, 8);
}

#else

// A fixed number of lanes with the element-wise operators of the vector extensions; an operand
// that is a number stands for that number in every lane.
template <typename T, int N>
struct LaneArray {
  T lane[N];

  T operator[](int i) const { return lane[i]; }
  T& operator[](int i) { return lane[i]; }
};

template <typename T, int N, typename Op>
LaneArray<T, N> lane_wise(const LaneArray<T, N>& a, const LaneArray<T, N>& b, Op op) {
  LaneArray<T, N> out;
  for (int i = 0; i < N; ++i) out.lane[i] = static_cast<T>(op(a.lane[i], b.lane[i]));
  return out;
}

template <typename T, int N>
LaneArray<T, N> broadcast(T value) {
  LaneArray<T, N> out;
  for (T& lane : out.lane) lane = value;
  return out;
}

#define SUDOKU_LANE_OPERATOR(op)                                                     \
  template <typename T, int N>                                                       \
  LaneArray<T, N> operator op(const LaneArray<T, N>& a, const LaneArray<T, N>& b) {  \
    return lane_wise(a, b, [](T x, T y) { return x op y; });                         \
  }                                                                                  \
  template <typename T, int N>                                                       \
  LaneArray<T, N> operator op(const LaneArray<T, N>& a, std::type_identity_t<T> b) { \
    return a op broadcast<T, N>(b);                                                  \
  }                                                                                  \
  template <typename T, int N>                                                       \
  LaneArray<T, N>& operator op##=(LaneArray<T, N>& a, const LaneArray<T, N>& b) {    \
    return a = a op b;                                                               \
  }                                                                                  \
  template <typename T, int N>                                                       \
  LaneArray<T, N>& operator op##=(LaneArray<T, N>& a, std::type_identity_t<T> b) {   \
    return a = a op b;                                                               \
  }
SUDOKU_LANE_OPERATOR(|)
SUDOKU_LANE_OPERATOR(&)
SUDOKU_LANE_OPERATOR(^)
SUDOKU_LANE_OPERATOR(+)
SUDOKU_LANE_OPERATOR(-)
SUDOKU_LANE_OPERATOR(>>)
#undef SUDOKU_LANE_OPERATOR

template <typename T, int N>
LaneArray<T, N> operator~(const LaneArray<T, N>& a) {
  LaneArray<T, N> out;
  for (int i = 0; i < N; ++i) out.lane[i] = static_cast<T>(~a.lane[i]);
  return out;
}

// All ones in the lanes that differ from `value`, as a vector comparison gives.
template <typename T, int N>
LaneArray<T, N> operator!=(const LaneArray<T, N>& a, std::type_identity_t<T> value) {
  LaneArray<T, N> out;
  for (int i = 0; i < N; ++i) out.lane[i] = a.lane[i] != value ? static_cast<T>(~T{0}) : T{0};
  return out;
}

using Lanes = LaneArray<std::uint16_t, 16>;
using HalfLanes = LaneArray<std::uint16_t, 8>;

template <int k>
HalfLanes lanes_down(const HalfLanes& lanes) {
  HalfLanes out{};
  for (int i = 0; i + k < 8; ++i) out.lane[i] = lanes.lane[i + k];
  return out;
}

template <int k>
HalfLanes lanes_up(const HalfLanes& lanes) {
  HalfLanes out{};
  for (int i = k; i < 8; ++i) out.lane[i] = lanes.lane[i - k];
  return out;
}

inline HalfLanes low_half_down(const HalfLanes& low, const HalfLanes& high) {
  HalfLanes out = lanes_down<1>(low);
  out[7] = high[0];
  return out;
}

#endif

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

// The other way: the grid values of the first eight cells of a row from their digit bits, v for
// the bit 2^(v - 1) and 0 for no bit, written to `row` with no branch. The bit's length, which
// AVX-512CD counts directly; elsewhere the exponent of the bit as a float.
inline void write_row_digits(const HalfLanes& bits, std::int32_t* row) {
#if defined(SUDOKU_AVX512_INSTRUCTIONS)
  __m128i lanes;
  std::memcpy(&lanes, &bits, sizeof lanes);
  const __m256i words = _mm256_cvtepu16_epi32(lanes);
  const __m256i lengths = _mm256_sub_epi32(_mm256_set1_epi32(32), _mm256_lzcnt_epi32(words));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(row), lengths);
#elif defined(SUDOKU_VECTOR_EXTENSIONS)
  using QuarterLanes = std::uint16_t __attribute__((vector_size(8)));
  const auto digits = [](const QuarterLanes& quarter) {
    const Floats powers = __builtin_convertvector(__builtin_convertvector(quarter, Words), Floats);
    Words exponent;
    std::memcpy(&exponent, &powers, sizeof exponent);
    exponent >>= 23;  // 127 + v - 1 for the bit of v, 0 for none
    return (exponent - 126) & (exponent != 0);
  };
  const Words low = digits(__builtin_shufflevector(bits, bits, 0, 1, 2, 3));
  const Words high = digits(__builtin_shufflevector(bits, bits, 4, 5, 6, 7));
  std::memcpy(row, &low, sizeof low);
  std::memcpy(row + 4, &high, sizeof high);
#else
  for (int c = 0; c < 8; ++c) row[c] = static_cast<std::int32_t>(std::bit_width(0U + bits[c]));
#endif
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

// Whether a shuffle of a whole line's lanes is cheap: one instruction where a line fits one
// register, one for each half on WebAssembly. Plain x86-64 has no shuffle across its two
// registers, and the compilers lower such a shuffle lane by lane.
#if defined(SUDOKU_AVX2_INSTRUCTIONS) || defined(SUDOKU_WASM_SIMD_INSTRUCTIONS)
constexpr bool kLineShuffleIsCheap = true;
#else
constexpr bool kLineShuffleIsCheap = false;
#endif

// The lanes within each triple rotated by one place in one lane shuffle: lane 3t takes lane
// 3t + 1, lane 3t + 1 takes 3t + 2, and lane 3t + 2 takes 3t.
#if defined(SUDOKU_VECTOR_EXTENSIONS)
inline Lanes shuffle_within_triples(const Lanes& lanes) {
  return __builtin_shufflevector(lanes, lanes, 1, 2, 0, 4, 5, 3, 7, 8, 6, 9, 10, 11, 12, 13, 14,
                                 15);
}
#else
inline Lanes shuffle_within_triples(const Lanes& lanes) {
  Lanes turned = lanes;
  for (int t = 0; t < kUnitSize; t += 3) {
    turned[t] = lanes[t + 1];
    turned[t + 1] = lanes[t + 2];
    turned[t + 2] = lanes[t];
  }
  return turned;
}
#endif

// Rows 0 to 7 of two boards turned into columns at once, for the rows' tallies and unions to be
// taken lane by lane as the columns' are: lane r of `columns[c]` gets lane c of `first[r]`, and
// lane 8 + r lane c of `second[r]`, for r up to 7 and c up to 8. Row 8, which no lane is left
// for, is not turned. The rows' lanes 9 to 15 must be 0, as a board's lines hold them.
#if defined(SUDOKU_VECTOR_EXTENSIONS)
// With vector extensions an 8 by 8 transpose in three rounds of interleaving, each instruction
// acting on the two boards' halves side by side, as AVX2's do within each 128-bit half; lane 8
// of the rows is turned in the same way. The interleavings: the low or the high quarters of two
// lines' halves, taken a piece of 16, 32 or 64 bits from each in turn.
// Two lines interleaved within each half: one instruction on AVX2, whose instructions act within
// each 128-bit half; elsewhere one for each half, as the compilers lower a shuffle of a line
// that takes two registers lane by lane.
template <typename Interleave>
Lanes interleave_halves(const Lanes& a, const Lanes& b, Interleave interleave) {
  HalfLanes a_low, a_high, b_low, b_high;
  split(a, a_low, a_high);
  split(b, b_low, b_high);
  Lanes lanes;
  join(lanes, interleave(a_low, b_low), interleave(a_high, b_high));
  return lanes;
}

inline Lanes interleave_low_16(const Lanes& a, const Lanes& b) {
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
  return __builtin_shufflevector(a, b, 0, 16, 1, 17, 2, 18, 3, 19, 8, 24, 9, 25, 10, 26, 11, 27);
#else
  return interleave_halves(a, b, [](const HalfLanes& x, const HalfLanes& y) {
    return __builtin_shufflevector(x, y, 0, 8, 1, 9, 2, 10, 3, 11);
  });
#endif
}

inline Lanes interleave_high_16(const Lanes& a, const Lanes& b) {
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
  return __builtin_shufflevector(a, b, 4, 20, 5, 21, 6, 22, 7, 23, 12, 28, 13, 29, 14, 30, 15, 31);
#else
  return interleave_halves(a, b, [](const HalfLanes& x, const HalfLanes& y) {
    return __builtin_shufflevector(x, y, 4, 12, 5, 13, 6, 14, 7, 15);
  });
#endif
}

inline Lanes interleave_low_32(const Lanes& a, const Lanes& b) {
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
  return __builtin_shufflevector(a, b, 0, 1, 16, 17, 2, 3, 18, 19, 8, 9, 24, 25, 10, 11, 26, 27);
#else
  return interleave_halves(a, b, [](const HalfLanes& x, const HalfLanes& y) {
    return __builtin_shufflevector(x, y, 0, 1, 8, 9, 2, 3, 10, 11);
  });
#endif
}

inline Lanes interleave_high_32(const Lanes& a, const Lanes& b) {
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
  return __builtin_shufflevector(a, b, 4, 5, 20, 21, 6, 7, 22, 23, 12, 13, 28, 29, 14, 15, 30, 31);
#else
  return interleave_halves(a, b, [](const HalfLanes& x, const HalfLanes& y) {
    return __builtin_shufflevector(x, y, 4, 5, 12, 13, 6, 7, 14, 15);
  });
#endif
}

inline Lanes interleave_low_64(const Lanes& a, const Lanes& b) {
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
  return __builtin_shufflevector(a, b, 0, 1, 2, 3, 16, 17, 18, 19, 8, 9, 10, 11, 24, 25, 26, 27);
#else
  return interleave_halves(a, b, [](const HalfLanes& x, const HalfLanes& y) {
    return __builtin_shufflevector(x, y, 0, 1, 2, 3, 8, 9, 10, 11);
  });
#endif
}

inline Lanes interleave_high_64(const Lanes& a, const Lanes& b) {
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
  return __builtin_shufflevector(a, b, 4, 5, 6, 7, 20, 21, 22, 23, 12, 13, 14, 15, 28, 29, 30, 31);
#else
  return interleave_halves(a, b, [](const HalfLanes& x, const HalfLanes& y) {
    return __builtin_shufflevector(x, y, 4, 5, 6, 7, 12, 13, 14, 15);
  });
#endif
}

inline void transpose_row_pairs(const Lanes (&first)[kUnitSize], const Lanes (&second)[kUnitSize],
                                Lanes (&columns)[kUnitSize]) {
  Lanes rows[8], lane_8[8];  // the two boards' low halves side by side, and their high halves
  for (int r = 0; r < 8; ++r) {
    HalfLanes low_1, high_1, low_2, high_2;
    split(first[r], low_1, high_1);
    split(second[r], low_2, high_2);
    join(rows[r], low_1, low_2);
    join(lane_8[r], high_1, high_2);
  }
  Lanes pairs[8], quads[8];
  for (std::size_t k = 0; k < 4; ++k) {
    pairs[2 * k] = interleave_low_16(rows[2 * k], rows[2 * k + 1]);
    pairs[2 * k + 1] = interleave_high_16(rows[2 * k], rows[2 * k + 1]);
  }
  for (std::size_t k = 0; k < 2; ++k) {
    quads[4 * k] = interleave_low_32(pairs[4 * k], pairs[4 * k + 2]);
    quads[4 * k + 1] = interleave_high_32(pairs[4 * k], pairs[4 * k + 2]);
    quads[4 * k + 2] = interleave_low_32(pairs[4 * k + 1], pairs[4 * k + 3]);
    quads[4 * k + 3] = interleave_high_32(pairs[4 * k + 1], pairs[4 * k + 3]);
  }
  for (std::size_t k = 0; k < 4; ++k) {
    columns[2 * k] = interleave_low_64(quads[k], quads[k + 4]);
    columns[2 * k + 1] = interleave_high_64(quads[k], quads[k + 4]);
  }
  // Column 8: lane 0 of each half of lane_8, whose other lanes are 0.
  columns[8] = interleave_low_64(interleave_low_32(interleave_low_16(lane_8[0], lane_8[1]),
                                                   interleave_low_16(lane_8[2], lane_8[3])),
                                 interleave_low_32(interleave_low_16(lane_8[4], lane_8[5]),
                                                   interleave_low_16(lane_8[6], lane_8[7])));
}
#else
inline void transpose_row_pairs(const Lanes (&first)[kUnitSize], const Lanes (&second)[kUnitSize],
                                Lanes (&columns)[kUnitSize]) {
  for (int c = 0; c < kUnitSize; ++c) {
    for (int r = 0; r < 8; ++r) {
      columns[c][r] = first[r][c];
      columns[c][8 + r] = second[r][c];
    }
  }
}
#endif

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
#if defined(SUDOKU_AVX512_INSTRUCTIONS)
  __m256i values;
  std::memcpy(&values, &lanes, sizeof values);
  return static_cast<unsigned>(_mm256_test_epi16_mask(values, values)) & 0x1FF;
#elif defined(SUDOKU_AVX2_INSTRUCTIONS)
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

// The set of non-zero slots of a cell. This is the engine's hottest read, so on x86-64 and
// WebAssembly SIMD the first eight slots are compared to zero at once.
inline Mask candidate_mask(const std::int32_t* slots) {
  const Mask last = Mask{slots[8] != 0} << 8;
#if defined(SUDOKU_AVX512_INSTRUCTIONS)
  const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(slots));
  return static_cast<Mask>(_mm256_test_epi32_mask(first, first)) | last;
#elif defined(SUDOKU_AVX2_INSTRUCTIONS)
  const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(slots));
  const int empty =
      _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(first, _mm256_setzero_si256())));
  return (~static_cast<Mask>(empty) & 0xFF) | last;
#elif defined(SUDOKU_SSE2_INSTRUCTIONS)
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&slots[0]));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&slots[4]));
  // Saturating packs keep zero and non-zero apart: eight bytes, one per slot.
  const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(low, high), _mm_setzero_si128());
  const int empty = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128()));
  return (~static_cast<Mask>(empty) & 0xFF) | last;
#elif defined(SUDOKU_WASM_SIMD_INSTRUCTIONS)
  // Narrowed with saturation, a slot of 0 stays 0 and any other stays non-zero.
  const v128_t slots_0_7 =
      wasm_i16x8_narrow_i32x4(wasm_v128_load(&slots[0]), wasm_v128_load(&slots[4]));
  return static_cast<Mask>(wasm_i16x8_bitmask(wasm_i16x8_ne(slots_0_7, wasm_i16x8_splat(0)))) |
         last;
#else
  Mask mask = last;
  for (int d = 0; d < 8; ++d) mask |= Mask{slots[d] != 0} << d;
  return mask;
#endif
}

inline Mask candidate_mask(const std::array<std::int32_t, kUnitSize>& slots) {
  return candidate_mask(slots.data());
}

// Rewrites a cell's slots to hold exactly the digits of `mask`: slot d gets d + 1 or 0. For a cell
// whose slots each hold 0 or their own digit, this is clearing the slots that `mask` lacks.
inline void write_slots(std::int32_t* slots, Mask mask) {
  slots[8] = (mask & 0x100) != 0 ? 9 : 0;
#if defined(SUDOKU_AVX512_INSTRUCTIONS)
  // The mask's low byte chooses the digits to keep, one slot a bit.
  const __m256i digits = _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 8);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(slots),
                      _mm256_maskz_mov_epi32(static_cast<__mmask8>(mask), digits));
#elif defined(SUDOKU_AVX2_INSTRUCTIONS)
  const __m256i bits = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
  const __m256i digits = _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 8);
  const __m256i listed = _mm256_and_si256(_mm256_set1_epi32(static_cast<int>(mask)), bits);
  const __m256i kept = _mm256_and_si256(_mm256_cmpeq_epi32(listed, bits), digits);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(slots), kept);
#elif defined(SUDOKU_SSE2_INSTRUCTIONS)
  const __m128i all = _mm_set1_epi32(static_cast<int>(mask));
  const __m128i low_bits = _mm_setr_epi32(1, 2, 4, 8), high_bits = _mm_setr_epi32(16, 32, 64, 128);
  const __m128i low = _mm_cmpeq_epi32(_mm_and_si128(all, low_bits), low_bits);
  const __m128i high = _mm_cmpeq_epi32(_mm_and_si128(all, high_bits), high_bits);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(slots),
                   _mm_and_si128(low, _mm_setr_epi32(1, 2, 3, 4)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(slots + 4),
                   _mm_and_si128(high, _mm_setr_epi32(5, 6, 7, 8)));
#elif defined(SUDOKU_WASM_SIMD_INSTRUCTIONS)
  const v128_t all = wasm_i32x4_splat(static_cast<std::int32_t>(mask));
  const v128_t low_bits = wasm_i32x4_const(1, 2, 4, 8),
               high_bits = wasm_i32x4_const(16, 32, 64, 128);
  const v128_t low = wasm_i32x4_eq(wasm_v128_and(all, low_bits), low_bits);
  const v128_t high = wasm_i32x4_eq(wasm_v128_and(all, high_bits), high_bits);
  wasm_v128_store(slots, wasm_v128_and(low, wasm_i32x4_const(1, 2, 3, 4)));
  wasm_v128_store(slots + 4, wasm_v128_and(high, wasm_i32x4_const(5, 6, 7, 8)));
#else
  for (int d = 0; d < 8; ++d) slots[d] = (mask >> d & 1) != 0 ? d + 1 : 0;
#endif
}

// The one-line text of grids (grid_line.cc), sixteen cells read from their characters, or
// written as digits, at a time: SSE2 on every x86-64 build, plain loops elsewhere.
// Cells a block of text takes at a time.
constexpr int kTextLanes = 16;

// Reads the kTextLanes characters at `text` as cells into the kTextLanes int32 values at `cells`
// (given as bytes, so that they may lie across the rows of a grid): a digit as itself, '.' as 0.
// Returns whether every character was a digit or '.'; a cell of any other character gets 0.
inline bool read_text_lanes(const char* text, char* cells) {
#if defined(SUDOKU_SSE2_INSTRUCTIONS)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
  const __m128i digits = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));  // wraps past 9 below '0'
  const __m128i is_digit = _mm_cmpeq_epi8(_mm_min_epu8(digits, _mm_set1_epi8(9)), digits);
  const __m128i is_dot = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'));
  const __m128i values = _mm_and_si128(digits, is_digit);
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = _mm_unpacklo_epi8(values, zero);
  const __m128i high = _mm_unpackhi_epi8(values, zero);
  auto* out = reinterpret_cast<__m128i*>(cells);
  _mm_storeu_si128(out, _mm_unpacklo_epi16(low, zero));
  _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(low, zero));
  _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(high, zero));
  _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(high, zero));
  return _mm_movemask_epi8(_mm_or_si128(is_digit, is_dot)) == 0xFFFF;
#else
  std::int32_t values[kTextLanes];
  std::uint8_t bad = 0;
  for (int i = 0; i < kTextLanes; ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    const auto digit = static_cast<std::uint8_t>(byte - '0');  // wraps past 9 for a byte below '0'
    const bool is_digit = digit <= 9;
    bad |= static_cast<std::uint8_t>(!is_digit & (byte != '.'));
    values[i] = is_digit ? digit : 0;
  }
  std::memcpy(cells, values, sizeof values);
  return bad == 0;
#endif
}

// Writes the kTextLanes int32 cells at `cells` (0 to 9, given as bytes) as digits at `text`, '0'
// for an empty cell. Returns whether every one of them holds a digit.
inline bool write_text_lanes(const char* cells, char* text) {
#if defined(SUDOKU_SSE2_INSTRUCTIONS)
  // Values of 0 to 9 go through the saturating packs unchanged.
  const auto* in = reinterpret_cast<const __m128i*>(cells);
  const __m128i low = _mm_packs_epi32(_mm_loadu_si128(in), _mm_loadu_si128(in + 1));
  const __m128i high = _mm_packs_epi32(_mm_loadu_si128(in + 2), _mm_loadu_si128(in + 3));
  const __m128i values = _mm_packus_epi16(low, high);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(text), _mm_add_epi8(values, _mm_set1_epi8('0')));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(values, _mm_setzero_si128())) == 0;
#else
  // Each digit looked up, which the compiler does not narrow with the packs of the vector code.
  constexpr char kDigits[] = "0123456789";
  std::int32_t values[kTextLanes];
  std::memcpy(values, cells, sizeof values);
  std::uint8_t empty = 0;
  for (int i = 0; i < kTextLanes; ++i) {
    text[i] = kDigits[values[i]];
    empty |= static_cast<std::uint8_t>(values[i] == 0);
  }
  return empty == 0;
#endif
}

// Puzzle lanes, for the batch engine (puzzle_lanes.cc): one 16-bit mask of the same cell of each
// of several puzzles, one puzzle a lane, as many as the build's widest vector holds: 32 with
// AVX-512, 16 with AVX2, 8 otherwise.
#if defined(SUDOKU_AVX512_INSTRUCTIONS)
constexpr int kPuzzleLanes = 32;
#elif defined(SUDOKU_AVX2_INSTRUCTIONS)
constexpr int kPuzzleLanes = 16;
#else
constexpr int kPuzzleLanes = 8;
#endif

#if defined(SUDOKU_VECTOR_EXTENSIONS)
using PuzzleLanes = std::uint16_t __attribute__((vector_size(2 * kPuzzleLanes)));

// All ones in the lanes that are 0.
inline PuzzleLanes zero_puzzle_lanes(const PuzzleLanes& m) { return (PuzzleLanes)(m == 0); }
#else
using PuzzleLanes = LaneArray<std::uint16_t, kPuzzleLanes>;

inline PuzzleLanes zero_puzzle_lanes(const PuzzleLanes& m) {
  PuzzleLanes out;
  for (int i = 0; i < kPuzzleLanes; ++i) out[i] = m[i] == 0 ? 0xFFFF : 0;
  return out;
}
#endif

// Whether any puzzle lane is non-zero.
inline bool any_puzzle_lane(const PuzzleLanes& m) {
#if defined(SUDOKU_AVX512_INSTRUCTIONS)
  __m512i values;
  std::memcpy(&values, &m, sizeof values);
  return _mm512_test_epi16_mask(values, values) != 0;
#elif defined(SUDOKU_AVX2_INSTRUCTIONS)
  __m256i values;
  std::memcpy(&values, &m, sizeof values);
  return _mm256_testz_si256(values, values) == 0;
#else
  std::uint64_t words[kPuzzleLanes / 4];
  std::memcpy(words, &m, sizeof words);
  std::uint64_t any = 0;
  for (const std::uint64_t word : words) any |= word;
  return any != 0;
#endif
}

// Bit i set: puzzle lane i is not 0.
inline std::uint32_t nonzero_puzzle_lanes(const PuzzleLanes& m) {
#if defined(SUDOKU_AVX512_INSTRUCTIONS)
  __m512i values;
  std::memcpy(&values, &m, sizeof values);
  return static_cast<std::uint32_t>(_mm512_test_epi16_mask(values, values));
#elif defined(SUDOKU_AVX2_INSTRUCTIONS)
  __m256i values;
  std::memcpy(&values, &m, sizeof values);
  const __m256i empty = _mm256_cmpeq_epi16(values, _mm256_setzero_si256());
  // Packed within each half, then the halves' middle quarters swapped: bytes 0 to 15 are lanes
  // 0 to 15.
  const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi16(empty, empty), 0b11011000);
  return ~static_cast<std::uint32_t>(_mm256_movemask_epi8(packed)) & 0xFFFF;
#elif defined(SUDOKU_SSE2_INSTRUCTIONS)
  __m128i values;
  std::memcpy(&values, &m, sizeof values);
  const __m128i zero = _mm_setzero_si128();
  const __m128i empty = _mm_packs_epi16(_mm_cmpeq_epi16(values, zero), zero);
  return ~static_cast<std::uint32_t>(_mm_movemask_epi8(empty)) & 0xFF;
#else
  std::uint32_t found = 0;
  for (int i = 0; i < kPuzzleLanes; ++i) found |= std::uint32_t{m[i] != 0} << i;
  return found;
#endif
}

#if defined(SUDOKU_BAND_LAYOUT)
// The band layout (band_pass.cc): the three rows of a band in one 512-bit register, cell
// (3b + i, c) in lane 9i + c of band b, lanes 27 to 31 always 0. Where AVX-512 runs at full width
// a sweep then works on three registers where the lines take nine.
using Band = __m512i;
constexpr int kBandLanes = 32;
constexpr int kBandCells = 27;

// A table of kBandLanes lane numbers, as a register for permute.
inline Band band_table(const std::uint16_t* lanes) { return _mm512_loadu_si512(lanes); }

// Lane k gets lane table[k].
inline Band permute(const Band& lanes, const Band& table) {
  return _mm512_permutexvar_epi16(table, lanes);
}

// Three-input logic in one instruction each.
inline Band or3(const Band& a, const Band& b, const Band& c) {
  return _mm512_ternarylogic_epi64(a, b, c, 0xFE);
}
// The bits set in at least two of the three.
inline Band majority(const Band& a, const Band& b, const Band& c) {
  return _mm512_ternarylogic_epi64(a, b, c, 0xE8);
}
// a & ~b & ~c.
inline Band only_first(const Band& a, const Band& b, const Band& c) {
  return _mm512_ternarylogic_epi64(a, b, c, 0x10);
}
// a | (b & c).
inline Band or_and(const Band& a, const Band& b, const Band& c) {
  return _mm512_ternarylogic_epi64(a, b, c, 0xF8);
}
inline Band band_or(const Band& a, const Band& b) { return _mm512_or_si512(a, b); }
inline Band band_and(const Band& a, const Band& b) { return _mm512_and_si512(a, b); }
// a & ~b.
inline Band and_not(const Band& a, const Band& b) { return _mm512_andnot_si512(b, a); }

// The lanes of `m` where `test` is 0, and 0 elsewhere.
inline Band where_zero(const Band& test, const Band& m) {
  return _mm512_maskz_mov_epi16(_mm512_testn_epi16_mask(test, test), m);
}
// `first` where it is not 0, else `then`.
inline Band unless_zero(const Band& first, const Band& then) {
  return _mm512_mask_mov_epi16(first, _mm512_testn_epi16_mask(first, first), then);
}
// Each lane with its lowest bit cleared: 0 where it held one bit at most.
inline Band without_lowest_bits(const Band& m) {
  return _mm512_and_si512(m, _mm512_sub_epi16(m, _mm512_set1_epi16(1)));
}
// The lanes that hold one bit at most.
inline Band single_bit_lanes(const Band& m) { return where_zero(without_lowest_bits(m), m); }
// Whether some lane holds more than one bit.
inline bool any_multiple_bits(const Band& m) {
  const Band rest = without_lowest_bits(m);
  return _mm512_test_epi16_mask(rest, rest) != 0;
}
// Each lane's highest bit.
inline Band highest_bits(const Band& m) {
  Band x = _mm512_or_si512(m, _mm512_srli_epi16(m, 1));
  x = _mm512_or_si512(x, _mm512_srli_epi16(x, 2));
  x = _mm512_or_si512(x, _mm512_srli_epi16(x, 4));
  x = _mm512_or_si512(x, _mm512_srli_epi16(x, 8));
  return _mm512_andnot_si512(_mm512_srli_epi16(x, 1), x);
}
inline bool any_band_lane(const Band& m) { return _mm512_test_epi16_mask(m, m) != 0; }
// 0 in the lanes whose bit is set in `lanes`.
inline Band clear_lanes(const Band& m, std::uint32_t lanes) {
  return _mm512_maskz_mov_epi16(~lanes, m);
}

// Band b of a board of lines: rows 3b and 3b + 1 lie next to each other, one register's worth,
// and row 3b + 2 is half of one.
inline Band read_band(const MaskLines& lines, std::size_t b) {
  static constexpr std::uint16_t kFromLines[kBandLanes] = {
      0,  1,  2,  3,  4,  5,  6,  7,  8,  16, 17, 18, 19, 20, 21, 22,
      23, 24, 32, 33, 34, 35, 36, 37, 38, 39, 40, 0,  0,  0,  0,  0};
  const Band rows_01 = _mm512_loadu_si512(lines.lines[3 * b]);
  const Band row_2 = _mm512_castsi256_si512(
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lines.lines[3 * b + 2])));
  return _mm512_maskz_permutex2var_epi16((1U << kBandCells) - 1, rows_01,
                                         _mm512_loadu_si512(kFromLines), row_2);
}
inline void write_band(const Band& band, std::size_t b, MaskLines& lines) {
  static constexpr std::uint16_t kToLines[kBandLanes] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  0,  0,
                                                         0,  0,  0,  0,  0,  9,  10, 11, 12, 13, 14,
                                                         15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  static constexpr std::uint16_t kToLastLine[kBandLanes] = {18, 19, 20, 21, 22, 23, 24, 25, 26};
  _mm512_storeu_si512(lines.lines[3 * b], _mm512_maskz_permutexvar_epi16(
                                              0x01FF01FF, _mm512_loadu_si512(kToLines), band));
  const Band last = _mm512_maskz_permutexvar_epi16(0x1FF, _mm512_loadu_si512(kToLastLine), band);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(lines.lines[3 * b + 2]),
                      _mm512_castsi512_si256(last));
}

// The digit bits of band b's grid cells, 0 for an empty cell; the band's 27 cells lie in a row in
// the grid. A shift by v - 1, which for v = 0 is a shift by more than the lane holds.
inline Band read_band_digits(const Grid& grid, std::size_t b) {
  const std::int32_t* cells = reinterpret_cast<const std::int32_t*>(grid.data()) + kBandCells * b;
  const __m512i one = _mm512_set1_epi32(1);
  const __m512i first = _mm512_loadu_si512(cells);
  const __m512i rest = _mm512_maskz_loadu_epi32(0x7FF, cells + 16);
  const __m256i low = _mm512_cvtepi32_epi16(_mm512_sllv_epi32(one, _mm512_sub_epi32(first, one)));
  const __m256i high = _mm512_cvtepi32_epi16(_mm512_sllv_epi32(one, _mm512_sub_epi32(rest, one)));
  return _mm512_inserti64x4(_mm512_castsi256_si512(low), high, 1);
}
// The other way: each cell's digit is its bit's length.
inline void write_band_digits(const Band& bits, std::size_t b, Grid& grid) {
  std::int32_t* cells = reinterpret_cast<std::int32_t*>(grid.data()) + kBandCells * b;
  const __m512i first = _mm512_cvtepu16_epi32(_mm512_castsi512_si256(bits));
  const __m512i rest = _mm512_cvtepu16_epi32(_mm512_extracti64x4_epi64(bits, 1));
  const __m512i width = _mm512_set1_epi32(32);
  _mm512_storeu_si512(cells, _mm512_sub_epi32(width, _mm512_lzcnt_epi32(first)));
  _mm512_mask_storeu_epi32(cells + 16, 0x7FF, _mm512_sub_epi32(width, _mm512_lzcnt_epi32(rest)));
}
#endif

}  // namespace SUDOKU_ISA

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_KERNEL_SIMD_H_
