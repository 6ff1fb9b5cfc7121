// The explanation's sentences, in Chinese or English: how the schedule works, each note of a
// sweep with its technique, the guess and its outcome, and what each result is. Whole sentences,
// capitalised and ended, for the terminal and the page alike. UTF-8 strings, no I/O.
#ifndef SUDOKU_EXPLAIN_NOTE_WORDS_H_
#define SUDOKU_EXPLAIN_NOTE_WORDS_H_

#include <string>
#include <vector>

#include "console/schedule_trace.h"
#include "engine/units.h"
#include "explain/solutions.h"
#include "io/language.h"

namespace sudoku {

// Rows, columns and boxes are counted from 1 in all words, as the learner counts them.

// What a write makes of its cell, by the earlier writes of the same sweep there: the first
// write (new), the same digit as the write before (again), or another digit over it (over).
enum class WriteKind { kNew, kAgain, kOver };
const char* write_kind_name(WriteKind kind);

// One write of steps 3 to 6 into a cell that was empty when the sweep began.
struct CellWrite {
  int step;
  CellPosition cell;
  int digit;
  WriteKind kind;
};

// Why a digit was no candidate of a cell when a placement was made: the cell `by` held it at the
// sweep's start and shares a row, column or box with the cell. `by_present` is false where no
// such cell is left, after an overwrite.
struct Exclusion {
  int digit;
  CellPosition cell;
  bool by_present;
  CellPosition by;
};

// How the schedule works, in one paragraph.
std::string schedule_summary(Language language);

// The names learners know: "唯一余数" / "naked single" for step 3, "行摒除" / "hidden single in a
// row" and so on for steps 4 to 6; and the JSON's identifier, the English name.
std::string technique_name(Language language, PlacementStep step);
const char* technique_id(PlacementStep step);

// "Sweep 1, steps 1 and 2: 23 candidates struck out."
std::string struck_out_sentence(Language language, int sweep, int removed);

// "Sweep 1, hidden single in a row (step 4): in row 3, only column 7 can hold 5."
std::string placement_sentence(Language language, int sweep, const Placement& placement);

// What rules out a placement's alternatives, briefly: for a naked single the other digits at
// its cell, for a hidden single its digit at the unit's other empty cells. Empty when there is
// nothing to name.
std::string exclusions_sentence(Language language, const Placement& placement,
                                const std::vector<Exclusion>& because);

// A write of steps 4 to 6 that forces again the digit an earlier step of the sweep wrote there;
// `earlier_step` is that step.
std::string forced_again_sentence(Language language, int sweep, const CellWrite& write,
                                  int earlier_step);

// A cell that steps 3 to 6 wrote more than once in the sweep, with every write in order.
std::string overwrite_sentence(Language language, int sweep, const std::vector<CellWrite>& writes);

// "After sweep 6, row 1 holds 8 twice: columns 1 and 3." With `why`, the reason follows.
std::string repeat_sentence(Language language, int sweep, const RepeatedDigit& repeat, bool why);

// The same for a grid that is not a sweep's: the givens, or a trial's end.
std::string grid_repeat_sentence(Language language, const RepeatedDigit& repeat);

// A cell left with no candidate.
std::string no_candidate_sentence(Language language, int sweep, CellPosition cell);

// Why a cell that holds `digit` has no candidate: `by`, later in row-major order and in one of
// its units, holds the digit too and struck it after the cell restored its own.
std::string cleared_by_sentence(Language language, int digit, CellPosition by);

// A candidate of the guessed cell that is listed only because the candidates are out of date:
// `by`, a cell of its row, column or box, got `digit` in the pass's last sweep.
std::string stale_guess_sentence(Language language, int digit, CellPosition by);

// Candidates that a digit placed in the sweep rules out, which only the next sweep strikes.
std::string stale_sentence(Language language, int sweep, int count, bool why);

// "Sweep 8 placed no digit."
std::string nothing_placed_sentence(Language language, int sweep);

// The pass's title and when it settled, as sentences.
std::string pass_heading(Language language, PassKind pass);
std::string settled_sentence(Language language, int settled_after);

// The guess, or that nothing is guessed.
std::string trial_sentence(Language language, const TrialTrace& trial);

// How a trial pass ended; its repeats follow in their own sentences.
std::string outcome_sentence(Language language, PassKind pass, const TrialTrace& trial,
                             bool consistent);

// The puzzle: how many givens.
std::string puzzle_sentence(Language language, int givens);

// What the grids and the pencil marks show.
std::string grid_legend(Language language);
std::string candidates_legend(Language language);
std::string sweep_grid_heading(Language language, int sweep);
std::string candidates_heading(Language language, int sweep);

// What a result grid is: solved (no empty cell, no repeated digit), partial (empty cells, no
// repeat) or broken (a digit repeated in a row, column or box). A claim about the grid alone.
enum class Verdict { kSolved, kPartial, kBroken };
const char* verdict_name(Verdict verdict);

// What a result is, by its verdict. `random` names the random result, else the deterministic
// one; `empty` is its number of empty cells. A broken result's repeats follow in their own
// sentences.
std::string result_state_sentence(Language language, bool random, Verdict verdict, int empty);

// What the random result rests on, or that there is none.
std::string random_basis_sentence(Language language, const TrialTrace& trial, int guess_digit,
                                  bool has_random);

// What the complete search found.
std::string solver_sentence(Language language, const SolutionCount& count);

// Whether the guess was right, when the puzzle has one solution.
std::string guess_verdict_sentence(Language language, const TrialTrace& trial, int guess_digit,
                                   int solution_digit);

// Whether a result is the only solution: `wrong` digits differ from it, `empty` cells are empty.
std::string result_verdict_sentence(Language language, bool random, int wrong, int empty);

// The heading of the results.
std::string results_heading(Language language);

}  // namespace sudoku

#endif  // SUDOKU_EXPLAIN_NOTE_WORDS_H_
