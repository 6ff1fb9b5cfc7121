// How many solutions a puzzle has: none, one or several, by a complete search that the schedule
// never makes. For the programs that say what their results are, beside the schedule's own.
#ifndef SUDOKU_EXPLAIN_SOLUTIONS_H_
#define SUDOKU_EXPLAIN_SOLUTIONS_H_

#include <cstdint>

#include "engine/board.h"

namespace sudoku {

// The cells the search may try before it gives up: far more than any real puzzle needs (the
// hardest known take a few thousand), and a fraction of a second at most.
constexpr std::int64_t kSolutionNodeBound = 2'000'000;

struct SolutionCount {
  int count;           // 0, 1, or 2 for two or more
  bool cut_short;      // the bound ended the search first: `count` is then what it had found
  std::int64_t nodes;  // the digits it tried
  Grid solution;       // the first solution found, when `count` is at least 1
};

// Backtracking over candidate masks, always at the empty cell with the fewest candidates, until
// a second solution is found or the search is done. A grid whose givens repeat a digit, or hold a
// value outside 0 to 9, has none.
SolutionCount count_solutions(const Grid& puzzle, std::int64_t node_bound = kSolutionNodeBound);

}  // namespace sudoku

#endif  // SUDOKU_EXPLAIN_SOLUTIONS_H_
