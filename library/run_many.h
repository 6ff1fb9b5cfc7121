// The run over many puzzles behind sudoku_schedule_run_many, for the Python module too: cells as
// the interface's characters, or as the values 0 to 9 that a NumPy array holds, so that the
// module's arrays go to the threads and come back without a pass of their own.
#ifndef SUDOKU_LIBRARY_RUN_MANY_H_
#define SUDOKU_LIBRARY_RUN_MANY_H_

#include <cstddef>

namespace sudoku {

enum class CellForm {
  kCharacters,  // '1' to '9', '0' or '.' in, '0' to '9' out
  kValues,      // 0 to 9, in and out
};

// sudoku_schedule_run_many with the cells of the puzzles and the results in `form`.
std::size_t run_many(const char* puzzles, std::size_t count, char* deterministic, char* random,
                     signed char* status, unsigned threads, CellForm form);

}  // namespace sudoku

#endif  // SUDOKU_LIBRARY_RUN_MANY_H_
