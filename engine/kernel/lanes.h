// The lanes the sweep computes with. With GCC or Clang they are the compilers' vector
// extensions, lowered to SSE2 or AVX2 on x86-64 and to WebAssembly SIMD in the page; elsewhere, or
// built with SUDOKU_SIMD=0, they are plain arrays with the same operators, in standard C++ only.
// Lane moves are named helpers here, so that the sweep reads the same in both.
#ifndef SUDOKU_ENGINE_KERNEL_LANES_H_
#define SUDOKU_ENGINE_KERNEL_LANES_H_

#include <cstdint>
#include <type_traits>

#include "engine/kernel/isa.h"
#include "engine/mask_board.h"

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

}  // namespace SUDOKU_ISA

#endif  // SUDOKU_ENGINE_KERNEL_LANES_H_
