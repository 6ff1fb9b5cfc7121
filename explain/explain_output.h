// The trace written for a reader: each sweep as a grid with its new digits highlighted and its
// placements in words, the guess and its outcome, then the two result blocks; or the same trace
// as JSON Lines for programs.
#ifndef SUDOKU_EXPLAIN_EXPLAIN_OUTPUT_H_
#define SUDOKU_EXPLAIN_EXPLAIN_OUTPUT_H_

#include "console/schedule_trace.h"
#include "engine/board.h"
#include "explain/explain_words.h"
#include "io/byte_io.h"

namespace sudoku {

struct ExplainOptions {
  Language language = Language::kChinese;
  bool colour = false;      // highlights as terminal colours instead of brackets
  bool candidates = false;  // a pencil-mark grid after each sweep
};

// The whole explanation of a run whose trace is `trace`; `random` is the random result's grid or
// nullptr. Ends with the result blocks as sudoku-utf8 prints them, whatever the language.
void write_explanation(ByteSink& out, const ScheduleTrace& trace, const Grid& deterministic,
                       const Grid* random, const ExplainOptions& options);

// The same run as JSON Lines: one object per recorded sweep, one per pass with the sweep after
// which it settled, the guess, and the two results.
void write_json_trace(ByteSink& out, const ScheduleTrace& trace, const Grid& deterministic,
                      const Grid* random);

}  // namespace sudoku

#endif  // SUDOKU_EXPLAIN_EXPLAIN_OUTPUT_H_
