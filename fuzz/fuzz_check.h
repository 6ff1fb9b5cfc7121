// A check for the fuzz targets: a violated property aborts, so that libFuzzer reports the input.
#ifndef SUDOKU_FUZZ_FUZZ_CHECK_H_
#define SUDOKU_FUZZ_FUZZ_CHECK_H_

#include <cstdio>
#include <cstdlib>

namespace sudoku {

#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

}  // namespace sudoku

#endif  // SUDOKU_FUZZ_FUZZ_CHECK_H_
