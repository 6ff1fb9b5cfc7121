// Candidate sets as 9-bit masks, the kernel's word for a set of digits, which the consistency
// check shares.
#ifndef SUDOKU_ENGINE_KERNEL_MASKS_H_
#define SUDOKU_ENGINE_KERNEL_MASKS_H_

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/kernel/isa.h"

namespace sudoku {

inline namespace SUDOKU_ISA {

// Bit d set: digit d + 1.
using Mask = std::uint32_t;

// The digit bit of each grid value, and no digit for an empty cell.
constexpr std::array<Mask, kUnitSize + 1> kDigitBits = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256};

constexpr bool is_single_digit(Mask mask) { return (mask & (mask - 1)) == 0 && mask != 0; }

}  // namespace SUDOKU_ISA

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_KERNEL_MASKS_H_
