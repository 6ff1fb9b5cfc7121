// Every instruction-set setting of the kernel in one place: which build a translation unit
// belongs to, and what it may compute with. simd.h, the one header that acts on them, includes
// the intrinsics' headers that go with them.
//
//   macro                      meaning                                       set by
//   -------------------------  --------------------------------------------  -------------------
//   SUDOKU_ISA                 the build's namespace (kernel_base,            sudoku_kernel_build
//                              kernel_avx2, kernel_avx512, and the test       (CMake); kernel_base
//                              builds' kernel_generic and kernel_portable)    when unset
//   SUDOKU_SIMD                1: vector extensions and intrinsics where the  CMake option
//                              compiler has them; 0: standard C++ only        SUDOKU_SIMD, on every
//                                                                             engine target
//   SUDOKU_VECTOR_EXTENSIONS   the lanes are GCC/Clang vector types           here, from the two
//                                                                             above
//   SUDOKU_SSE2_INSTRUCTIONS   SSE2 intrinsics may be called                  here, from __SSE2__
//   SUDOKU_AVX2_INSTRUCTIONS   AVX2 intrinsics may be called                  here, from __AVX2__
//                                                                             (the avx2 build's
//                                                                             -mavx2)
//   SUDOKU_AVX512_             AVX-512 intrinsics on 128- and 256-bit lanes   here, from
//   INSTRUCTIONS               may be called (BW, CD and VL)                  __AVX512BW__, CD and
//                                                                             VL (the avx512
//                                                                             build's
//                                                                             -march=x86-64-v4)
//   SUDOKU_BAND_LAYOUT         the pass keeps a band's three rows in one      here, from
//                              512-bit register (band_pass.cc)               SUDOKU_AVX512_
//                                                                             INSTRUCTIONS
//   SUDOKU_WASM_SIMD_          WebAssembly SIMD intrinsics may be called      here, from
//   INSTRUCTIONS                                                              __wasm_simd128__
//                                                                             (the page's
//                                                                             -msimd128)
//   SUDOKU_AVX2_BUILD_LINKED   the avx2 build is linked in, for builds.cc     CMake, when the
//                              to pick where the processor has AVX2           option
//                                                                             SUDOKU_AVX2_KERNEL
//                                                                             builds it
//   SUDOKU_AVX512_BUILD_       the avx512 build is linked in, for             CMake, when the
//   LINKED                     builds.cc to pick where the processor and      option
//                              the system support x86-64-v4                   SUDOKU_AVX512_KERNEL
//                                                                             builds it
//
// Each build's functions sit in the inline namespace SUDOKU_ISA, so that the linker never takes
// one build's copy of an inline function for another's, and builds.cc calls each build's entry
// points (kernel.h) by their names in it, such as kernel_avx2::run_sweeps.
#ifndef SUDOKU_ENGINE_KERNEL_ISA_H_
#define SUDOKU_ENGINE_KERNEL_ISA_H_

namespace sudoku {

#ifndef SUDOKU_ISA
#define SUDOKU_ISA kernel_base
#endif

#if !defined(SUDOKU_SIMD)
#define SUDOKU_SIMD 1
#endif

#if SUDOKU_SIMD && (defined(__GNUC__) || defined(__clang__))
#define SUDOKU_VECTOR_EXTENSIONS 1
#if defined(__SSE2__)
#define SUDOKU_SSE2_INSTRUCTIONS 1
#endif
#if defined(__AVX2__)
#define SUDOKU_AVX2_INSTRUCTIONS 1
#endif
#if defined(__AVX512BW__) && defined(__AVX512CD__) && defined(__AVX512VL__)
#define SUDOKU_AVX512_INSTRUCTIONS 1
#define SUDOKU_BAND_LAYOUT 1
#endif
#if defined(__wasm_simd128__)
#define SUDOKU_WASM_SIMD_INSTRUCTIONS 1
#endif
#endif

}  // namespace sudoku

#endif  // SUDOKU_ENGINE_KERNEL_ISA_H_
