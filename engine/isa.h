// The instruction set a translation unit of the sweep is built for. The sweep is built once for
// the base set and, on x86-64, once more for AVX2 (see CMakeLists.txt). Each build's helpers sit
// in an inline namespace named after its set, so the linker can never mix up the two builds.
#ifndef SUDOKU_ENGINE_ISA_H_
#define SUDOKU_ENGINE_ISA_H_

#ifndef SUDOKU_ISA
#define SUDOKU_ISA base
#endif

#endif  // SUDOKU_ENGINE_ISA_H_
