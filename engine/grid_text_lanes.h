// The one place where the one-line text of grids uses intrinsics: sixteen cells read from their
// characters, or written as digits, at a time. SSE2 where the compiler targets it (every x86-64
// build) and SUDOKU_SIMD is on; elsewhere (the page, the standard-C++-only build) plain loops with
// the same results.
#ifndef SUDOKU_ENGINE_GRID_TEXT_LANES_H_
#define SUDOKU_ENGINE_GRID_TEXT_LANES_H_

#include <cstdint>
#include <cstring>

#if !defined(SUDOKU_SIMD)
#define SUDOKU_SIMD 1
#endif
#if SUDOKU_SIMD && defined(__SSE2__)
#define SUDOKU_GRID_TEXT_SSE2 1
#include <emmintrin.h>
#endif

namespace sudoku {

// Cells a block of text takes at a time.
constexpr int kTextLanes = 16;

// Reads the kTextLanes characters at `text` as cells into the kTextLanes int32 values at `cells`
// (given as bytes, so that they may lie across the rows of a grid): a digit as itself, '.' as 0.
// Returns whether every character was a digit or '.'; a cell of any other character gets 0.
inline bool read_text_lanes(const char* text, char* cells) {
#if defined(SUDOKU_GRID_TEXT_SSE2)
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
#if defined(SUDOKU_GRID_TEXT_SSE2)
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

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_GRID_TEXT_LANES_H_
