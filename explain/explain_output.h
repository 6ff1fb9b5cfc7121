// The explanation written out: for a reader, each sweep as a grid with its digits told apart and
// its notes step by step, the guess and its outcome, what each result is, then the two result
// blocks; or the same explanation as JSON Lines for programs. Both only render the explanation
// (explanation.h), so that they tell the same things in the same order.
#ifndef SUDOKU_EXPLAIN_EXPLAIN_OUTPUT_H_
#define SUDOKU_EXPLAIN_EXPLAIN_OUTPUT_H_

#include "explain/explanation.h"
#include "io/byte_io.h"

namespace sudoku {

struct ExplainOptions {
  Language language = Language::kChinese;
  bool colour = false;      // the grids' marks also in terminal colours
  bool candidates = false;  // a pencil-mark grid after each sweep
  bool summary = true;      // how the schedule works, at the head
};

// The whole explanation for a reader. Ends with the result blocks as sudoku-utf8 prints them,
// whatever the language. Every line but the result blocks fits 80 columns.
void write_explanation(ByteSink& out, const Explanation& explanation,
                       const ExplainOptions& options);

// The same run as JSON Lines: the puzzle, one record per recorded sweep, one per pass with the
// sweep after which it settled, the guess, and the results; each record's "type" first.
void write_json_trace(ByteSink& out, const Explanation& explanation);

}  // namespace sudoku

#endif  // SUDOKU_EXPLAIN_EXPLAIN_OUTPUT_H_
