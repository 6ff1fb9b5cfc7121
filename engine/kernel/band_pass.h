// The pass on the band layout, where the build has one (simd.h): the same sweeps as on lines,
// three rows to a register.
#ifndef SUDOKU_ENGINE_KERNEL_BAND_PASS_H_
#define SUDOKU_ENGINE_KERNEL_BAND_PASS_H_

#include "engine/kernel/isa.h"
#include "engine/mask_board.h"

namespace sudoku {

inline namespace SUDOKU_ISA {

#if defined(SUDOKU_BAND_LAYOUT)
// As run_sweeps (mask_lines.h), which it stands in for.
void run_band_sweeps(MaskBoard& board, int count, bool check, PassEnd& end);
#endif

}  // namespace SUDOKU_ISA

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_KERNEL_BAND_PASS_H_
