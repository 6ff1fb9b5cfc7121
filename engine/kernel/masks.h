// Candidate sets as 9-bit masks, and between masks and a cell's nine slots, for the engine's inner
// loops.
#ifndef SUDOKU_ENGINE_KERNEL_MASKS_H_
#define SUDOKU_ENGINE_KERNEL_MASKS_H_

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/kernel/isa.h"
#include "engine/kernel/lanes.h"

inline namespace SUDOKU_ISA {

// Bit d set: digit d + 1.
using Mask = std::uint32_t;

// The digit bit of each grid value, and no digit for an empty cell.
constexpr std::array<Mask, kUnitSize + 1> kDigitBits = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256};

constexpr bool is_single_digit(Mask mask) { return (mask & (mask - 1)) == 0 && mask != 0; }

// The set of non-zero slots of a cell. This is the engine's hottest read, so on x86-64 and
// WebAssembly SIMD the first eight slots are compared to zero at once.
inline Mask candidate_mask(const std::int32_t* slots) {
  const Mask last = Mask{slots[8] != 0} << 8;
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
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
#if defined(SUDOKU_AVX2_INSTRUCTIONS)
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

}  // namespace SUDOKU_ISA

#endif  // SUDOKU_ENGINE_KERNEL_MASKS_H_
