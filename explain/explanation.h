// The explanation of one run, built once from the schedule's trace as plain data: for each sweep
// of each pass its notes step by step, each with its cells, its unit, its technique and its
// words in both languages; the guess, each result and the complete search's verdict. The
// terminal text, the JSON Lines and the page only render it, so that they cannot differ in order
// or in words.
#ifndef SUDOKU_EXPLAIN_EXPLANATION_H_
#define SUDOKU_EXPLAIN_EXPLANATION_H_

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "console/schedule_trace.h"
#include "engine/board.h"
#include "engine/units.h"
#include "explain/note_words.h"
#include "explain/solutions.h"
#include "io/language.h"

namespace sudoku {

// A sentence in both languages.
struct Words {
  std::string chinese;
  std::string english;
  const std::string& in(Language language) const {
    return language == Language::kChinese ? chinese : english;
  }
};

enum class NoteKind {
  kStruckOut,      // steps 1 and 2: how many candidates they struck out
  kPlacement,      // a digit that stands, by the technique of the lowest step that wrote it
  kOverwrite,      // a cell that steps 3 to 6 wrote more than once
  kNothingPlaced,  // a sweep that changed only the candidates
  kRepeat,         // a digit that stands more than once in one unit after the sweep
  kNoCandidate,    // a cell left with no candidate, the first sweep it is so
  kStale,          // candidates that a peer's new digit rules out, which the next sweep strikes
  kForcedAgain,    // a write of the same digit that an earlier step of the sweep wrote there
};

// The unit a note is about, when it has one.
struct NoteUnit {
  bool present = false;
  UnitKind kind = UnitKind::kRow;
  int index = 0;  // from 0
};

struct Note {
  NoteKind kind;
  int step;  // 2 for steps 1 and 2 together, 3 to 6, or 0 for what the sweep left
  std::optional<PlacementStep> technique;
  NoteUnit unit;
  int digit;  // or 0
  std::vector<CellPosition> cells;
  Words words;
};

// A candidate at an empty cell whose digit a peer of the cell holds.
struct StaleCandidate {
  CellPosition cell;
  int digit;
};

struct SweepExplanation {
  int number;  // from 1
  Grid grid;
  CandidateMasks candidates;
  int removed;
  std::vector<Placement> placed;                // row-major, as the trace holds them
  std::vector<std::vector<Exclusion>> because;  // for each placement, what rules out the rest
  std::vector<CellPosition> no_candidate;
  std::vector<CellWrite> writes;  // in the order the steps make them
  std::vector<StaleCandidate> stale;
  RepeatedDigits repeats;
  // The notes of steps 1 and 2, 3, 4, 5 and 6, each step's by cell; then what the sweep left.
  std::array<std::vector<Note>, 5> steps;
  std::vector<Note> after;
};

struct PassExplanation {
  PassKind kind;
  bool ran;
  int settled_after;
  std::vector<SweepExplanation> sweeps;
  Grid end;                // the grid the pass ends with
  RepeatedDigits repeats;  // of `end`
  bool has_outcome;        // a trial pass, checked for repeated digits
  bool consistent;
  Words heading;
  Words settled;
  Words outcome;                       // for a trial pass
  std::vector<Words> outcome_repeats;  // every repeat of a failed trial
};

struct ResultExplanation {
  Grid deterministic;
  std::optional<Grid> random;
  const char* random_pass;  // or nullptr
  int deterministic_empty;
  std::optional<int> random_empty;
  Verdict deterministic_verdict;
  std::optional<Verdict> random_verdict;
  RepeatedDigits deterministic_repeats;  // a random result never repeats a digit
  int guess_digit;                       // 0 for none
  std::optional<bool> guess_matches_solution;
  std::vector<Words> sentences;  // each result said for what it is
};

struct Explanation {
  Grid puzzle;
  int givens;
  RepeatedDigits given_repeats;
  SolutionCount solutions;
  Words puzzle_words;
  std::vector<Words> given_repeat_words;
  std::array<PassExplanation, 3> passes;  // deterministic, larger, smaller
  TrialTrace trial;
  Words trial_words;
  ResultExplanation result;
};

// The explanation of the run on `puzzle` whose trace is `trace`; `random` is the random result's
// grid or nullptr.
Explanation build_explanation(const Grid& puzzle, const ScheduleTrace& trace,
                              const Grid& deterministic, const Grid* random);

}  // namespace sudoku

#endif  // SUDOKU_EXPLAIN_EXPLANATION_H_
