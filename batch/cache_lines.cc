// The cache lines of a buffer dropped with CLFLUSH, which every x86-64 processor has (SSE2).
#include "batch/cache_lines.h"

#if defined(__x86_64__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace sudoku {

namespace {

// The cache line size of every x86-64 processor.
constexpr std::size_t kCacheLine = 64;

}  // namespace

void drop_from_caches(const char* bytes, std::size_t size) {
#if defined(__x86_64__) || defined(_M_X64)
  for (std::size_t at = 0; at < size; at += kCacheLine) _mm_clflush(bytes + at);
#else
  static_cast<void>(bytes);
  static_cast<void>(size);
#endif
}

}  // namespace sudoku
