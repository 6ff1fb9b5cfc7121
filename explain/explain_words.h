// The trace of the schedule in words, in Chinese (the program's own language) or in English:
// the sentences sudoku-explain prints and the web page shows, and the names their JSON shares.
// UTF-8 strings, no I/O.
#ifndef SUDOKU_EXPLAIN_EXPLAIN_WORDS_H_
#define SUDOKU_EXPLAIN_EXPLAIN_WORDS_H_

#include <string>

#include "console/schedule_trace.h"
#include "io/language.h"

namespace sudoku {

// Rows, columns and boxes are counted from 1 in all words; boxes row-major.

// The pass's name: "确定性推理" / "deterministic pass", and so on.
std::string pass_title(Language language, PassKind pass);

// "第 1 轮之后" / "after sweep 1", over a sweep's grid.
std::string after_sweep_words(Language language, int sweep);

// "第 8 轮没有填新的数字" / "sweep 8 placed no digit", for a sweep that changed only the
// candidates.
std::string nothing_placed_words(Language language, int sweep);

// One placement: "第 1 轮第 4 步：第 3 行只有第 7 列能填 5" /
// "sweep 1, step 4: in row 3, only column 7 can hold 5".
std::string placement_words(Language language, int sweep, const Placement& placement);

// "第 1 轮：第 1、2 步排除了 23 个候选数" / "sweep 1: steps 1 and 2 removed 23 candidates".
std::string removed_words(Language language, int sweep, int removed);

// A cell that the sweep left with no candidate.
std::string no_candidate_words(Language language, int sweep, CellPosition cell);

// When the pass stopped changing the board.
std::string settled_words(Language language, int settled_after);

// The guess: which cell, its two candidates, which is tried on which board, and whether the cell
// already holds a digit from the last sweep; or that there is none.
std::string trial_words(Language language, const TrialTrace& trial);

// Whether a trial pass ended free of repeated digits, and what follows from it.
std::string outcome_words(Language language, PassKind pass, const TrialTrace& trial,
                          const TrialOutcome& outcome);

// What marks a highlighted digit when there is no colour: "[5]".
std::string legend_words(Language language);

// The names that the explain program's JSON and the page's share: a pass as "deterministic",
// "larger" or "smaller"; the pass whose grid is the random result, or nullptr when there is
// none; and a grid as 81 digits, row-major, '0' for an empty cell.
const char* pass_name(PassKind pass);
const char* random_pass_name(RandomBoard random);
std::string grid_digits(const Grid& grid);

}  // namespace sudoku

#endif  // SUDOKU_EXPLAIN_EXPLAIN_WORDS_H_
