// The explanation of one run, built from the trace.
#include "explain/explanation.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

#include "explain/record_names.h"

namespace sudoku {

namespace {

// Turns the trace of a run into an Explanation that holds the facts and their sentences in both
// languages, so that writers need only render it. build_explanation describes the puzzle, then the
// three passes, then the results. explain_pass hands each sweep that counts to explain_sweep,
// which derives writes, stale candidates and repeats and files notes under their steps. One
// RunMemory goes through all passes, so they must be explained in reading order for a reason to
// appear at its first use. The results come last because they use the stored solution count.
std::int8_t narrow(int value) { return static_cast<std::int8_t>(value); }

// Calls `words_of` at once, for Chinese and then English, and keeps no reference to it, so lambdas
// may capture locals by reference. The order must match the fields of Words.
template <typename WordsOf>
Words both(WordsOf words_of) {
  return {words_of(Language::kChinese), words_of(Language::kEnglish)};
}

// The unit in which a step of 4 to 6 found the digit's only place at `cell`.
NoteUnit note_unit(PlacementStep step, CellPosition cell) {
  const UnitKind kind = unit_of_step(step);
  return {true, kind, unit_of_cell(kind, cell)};
}

bool row_major_before(CellPosition a, CellPosition b) {
  return a.row != b.row ? a.row < b.row : a.column < b.column;
}

// True also for a cell and itself. stale_of isn't misled by that, because it asks only about empty
// cells and compares with cells that hold a digit.
bool sees(CellPosition a, CellPosition b) {
  return a.row == b.row || a.column == b.column ||
         (a.row / 3 == b.row / 3 && a.column / 3 == b.column / 3);
}

int empty_cells(const Grid& grid) {
  int empty = 0;
  for (const auto& row : grid) empty += static_cast<int>(std::count(row.begin(), row.end(), 0));
  return empty;
}

// The writes of one sweep in the order the steps make them: step 3 cell by cell, step 4 row by
// row, step 5 column by column and step 6 box by box, each unit digit by digit.
std::vector<CellWrite> writes_of(const SweepTrace& sweep) {
  std::vector<CellWrite> writes;
  const UnitKind units[] = {UnitKind::kRow, UnitKind::kColumn, UnitKind::kBox};
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      for (int d = 0; d < kUnitSize; ++d) {
        if (((sweep.written[0][r][c] >> d) & 1U) != 0)
          writes.push_back({3, CellPosition{narrow(r), narrow(c)}, d + 1, WriteKind::kNew});
      }
    }
  }
  for (int k = 1; k < kWritingSteps; ++k) {
    for (int index = 0; index < kUnitSize; ++index) {
      for (int d = 0; d < kUnitSize; ++d) {
        for (int i = 0; i < kUnitSize; ++i) {
          const CellPosition cell = cell_of_unit(units[k - 1], index, i);
          if (((sweep.written[k][cell.row][cell.column] >> d) & 1U) != 0)
            writes.push_back({k + 3, cell, d + 1, WriteKind::kNew});
        }
      }
    }
  }
  // Each write told by the one before it into the same cell.
  Grid last{};
  for (CellWrite& write : writes) {
    std::int32_t& before = last[write.cell.row][write.cell.column];
    write.kind = before == 0             ? WriteKind::kNew
                 : before == write.digit ? WriteKind::kAgain
                                         : WriteKind::kOver;
    before = write.digit;
  }
  return writes;
}

// The first cell in row-major order that shares a unit with `cell` and holds `digit` in `start`.
Exclusion exclusion_at(const Grid& start, CellPosition cell, int digit) {
  Exclusion out{digit, cell, false, {}};
  for (int r = 0; r < kUnitSize && !out.by_present; ++r) {
    for (int c = 0; c < kUnitSize && !out.by_present; ++c) {
      const CellPosition peer{narrow(r), narrow(c)};
      if (start[r][c] == digit && sees(cell, peer) && (r != cell.row || c != cell.column)) {
        out.by_present = true;
        out.by = peer;
      }
    }
  }
  return out;
}

// What rules out the alternatives of a placement, by the grid the sweep started from: for a
// naked single each other digit at its cell, for a hidden single its digit at each other cell of
// the unit that was empty.
std::vector<Exclusion> exclusions_of(const Placement& p, const Grid& start) {
  std::vector<Exclusion> because;
  const CellPosition cell{p.row, p.column};
  if (p.step == PlacementStep::kSingleCandidate) {
    for (int digit = 1; digit <= kUnitSize; ++digit) {
      if (digit != p.digit) because.push_back(exclusion_at(start, cell, digit));
    }
    return because;
  }
  const UnitKind unit = unit_of_step(p.step);
  const int index = unit_of_cell(unit, cell);
  for (int k = 0; k < kUnitSize; ++k) {
    const CellPosition other = cell_of_unit(unit, index, k);
    if ((other.row == cell.row && other.column == cell.column) ||
        start[other.row][other.column] != 0) {
      continue;
    }
    because.push_back(exclusion_at(start, other, p.digit));
  }
  return because;
}

// A candidate is stale when its cell is empty and still lists a digit that a cell in the same row,
// column or box already holds. The result is ordered by cell and then by digit.
std::vector<StaleCandidate> stale_of(const SweepTrace& sweep) {
  std::vector<StaleCandidate> stale;
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      if (sweep.grid[r][c] != 0) continue;
      const CellPosition cell{narrow(r), narrow(c)};
      for (int d = 0; d < kUnitSize; ++d) {
        if (((sweep.candidates[r][c] >> d) & 1U) == 0) continue;
        bool held = false;
        // Both loops stop at the first cell that holds the digit, so a candidate ruled out by
        // several cells is listed once.
        for (int pr = 0; pr < kUnitSize && !held; ++pr) {
          for (int pc = 0; pc < kUnitSize && !held; ++pc) {
            held = sweep.grid[pr][pc] == d + 1 && sees(cell, CellPosition{narrow(pr), narrow(pc)});
          }
        }
        if (held) stale.push_back({cell, d + 1});
      }
    }
  }
  return stale;
}

bool listed(const std::vector<CellPosition>& cells, CellPosition cell) {
  return std::any_of(cells.begin(), cells.end(), [cell](CellPosition other) {
    return other.row == cell.row && other.column == cell.column;
  });
}

// What the explanation remembers from one sweep to the next: the reasons said once per run.
struct RunMemory {
  // Each flag is set by the first note of its kind, and later notes leave the reason out.
  bool stale_told = false;
  bool repeat_told = false;
};

std::vector<Note>& step_notes(SweepExplanation& out, int step) {
  return out.steps[static_cast<std::size_t>(step - 2)];
}

// Steps 1 and 2: how many candidates they struck out.
void add_struck_out_note(SweepExplanation& out) {
  const int number = out.number;
  const int removed = out.removed;
  out.steps[0].push_back({NoteKind::kStruckOut, 2, std::nullopt, {}, 0, {}, both([&](Language l) {
                            return struck_out_sentence(l, number, removed);
                          })});
}

// Each digit that stands, at the step of its technique; `placed` is row-major already.
void add_placement_notes(SweepExplanation& out) {
  const int number = out.number;
  for (std::size_t i = 0; i < out.placed.size(); ++i) {
    const Placement& p = out.placed[i];
    const std::vector<Exclusion>& because = out.because[i];
    const int step = static_cast<int>(p.step);
    const CellPosition cell{p.row, p.column};
    const NoteUnit unit =
        p.step == PlacementStep::kSingleCandidate ? NoteUnit{} : note_unit(p.step, cell);
    step_notes(out, step).push_back(
        {NoteKind::kPlacement, step, p.step, unit, p.digit, {cell}, both([&](Language l) {
           const std::string why = exclusions_sentence(l, p, because);
           const char* space = why.empty() || l == Language::kChinese ? "" : " ";
           return placement_sentence(l, number, p) + space + why;
         })});
  }
}

// A digit forced again where an earlier step of the sweep wrote it: it can be forced twice.
void add_forced_again_notes(SweepExplanation& out) {
  const int number = out.number;
  for (std::size_t i = 0; i < out.writes.size(); ++i) {
    const CellWrite& write = out.writes[i];
    if (write.kind != WriteKind::kAgain) continue;
    // The step that placed the digit: the last write there that was not itself a repeat.
    int earlier = 0;
    for (std::size_t j = 0; j < i; ++j) {
      const CellWrite& before = out.writes[j];
      if (before.cell.row == write.cell.row && before.cell.column == write.cell.column &&
          before.kind != WriteKind::kAgain) {
        earlier = before.step;
      }
    }
    const auto technique = static_cast<PlacementStep>(write.step);
    step_notes(out, write.step)
        .push_back(
            {NoteKind::kForcedAgain,
             write.step,
             technique,
             note_unit(technique, write.cell),
             write.digit,
             {write.cell},
             both([&](Language l) { return forced_again_sentence(l, number, write, earlier); })});
  }
}

// A cell written more than once, told at the step of its last write.
void add_overwrite_notes(SweepExplanation& out) {
  const int number = out.number;
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      std::vector<CellWrite> cell_writes;
      for (const CellWrite& write : out.writes) {
        if (write.cell.row == r && write.cell.column == c) cell_writes.push_back(write);
      }
      // Only a cell given different digits has a write that overrides another.
      const bool overridden = std::any_of(
          cell_writes.begin(), cell_writes.end(),
          [&](const CellWrite& write) { return write.digit != cell_writes.front().digit; });
      if (!overridden) continue;
      const int step = cell_writes.back().step;
      step_notes(out, step).push_back(
          {NoteKind::kOverwrite,
           step,
           std::nullopt,
           {},
           cell_writes.back().digit,
           {cell_writes.back().cell},
           both([&](Language l) { return overwrite_sentence(l, number, cell_writes); })});
    }
  }
}

// A sweep that changed only the candidates.
void add_nothing_placed_note(SweepExplanation& out) {
  if (!out.placed.empty()) return;
  const int number = out.number;
  out.after.push_back({NoteKind::kNothingPlaced, 0, std::nullopt, {}, 0, {}, both([&](Language l) {
                         return nothing_placed_sentence(l, number);
                       })});
}

// The repeats that this sweep's placements made; the grid marks every repeat. The reason is
// told once per run.
void add_repeat_notes(SweepExplanation& out, RunMemory& memory) {
  const int number = out.number;
  for (const RepeatedDigit& repeat : repeats_of(out.repeats)) {
    const std::span<const CellPosition> cells = cells_of(repeat);
    const bool made = std::any_of(cells.begin(), cells.end(), [&](CellPosition cell) {
      return std::any_of(out.placed.begin(), out.placed.end(), [cell](const Placement& p) {
        return p.row == cell.row && p.column == cell.column;
      });
    });
    if (!made) continue;
    const bool why = !memory.repeat_told;
    memory.repeat_told = true;
    out.after.push_back(
        {NoteKind::kRepeat,
         0,
         std::nullopt,
         {true, repeat.unit, repeat.index},
         repeat.digit,
         {cells.begin(), cells.end()},
         both([&](Language l) { return repeat_sentence(l, number, repeat, why); })});
  }
}

// A cell left with no candidate, the first sweep it is so; one that holds a digit lost it to a
// later cell holding the same one.
void add_no_candidate_notes(SweepExplanation& out, const SweepTrace* previous) {
  const int number = out.number;
  for (const CellPosition cell : out.no_candidate) {
    if (previous != nullptr && listed(std::vector<CellPosition>(previous->no_candidate.begin(),
                                                                previous->no_candidate.begin() +
                                                                    previous->no_candidate_count),
                                      cell)) {
      continue;
    }
    const int digit = out.grid[cell.row][cell.column];
    std::optional<CellPosition> by;
    for (int r = kUnitSize - 1; r >= 0 && digit != 0; --r) {
      for (int c = kUnitSize - 1; c >= 0; --c) {
        const CellPosition peer{narrow(r), narrow(c)};
        if (row_major_before(cell, peer) && out.grid[r][c] == digit && sees(cell, peer)) by = peer;
      }
    }
    std::vector<CellPosition> cells = {cell};
    if (by) cells.push_back(*by);
    out.after.push_back(
        {NoteKind::kNoCandidate, 0, std::nullopt, {}, digit, cells, both([&](Language l) {
           std::string words = no_candidate_sentence(l, number, cell);
           if (!by) return words;
           if (l != Language::kChinese) words += ' ';
           return words + cleared_by_sentence(l, digit, *by);
         })});
  }
}

// Candidates that a digit placed in the sweep rules out, which only the next sweep strikes; the
// reason is told once per run.
void add_stale_note(SweepExplanation& out, RunMemory& memory) {
  if (out.stale.empty()) return;
  const int number = out.number;
  const bool why = !memory.stale_told;
  memory.stale_told = true;
  std::vector<CellPosition> cells;
  for (const StaleCandidate& s : out.stale) {
    if (!listed(cells, s.cell)) cells.push_back(s.cell);
  }
  const int count = static_cast<int>(out.stale.size());
  out.after.push_back({NoteKind::kStale, 0, std::nullopt, {}, 0, cells, both([&](Language l) {
                         return stale_sentence(l, number, count, why);
                       })});
}

SweepExplanation explain_sweep(const SweepTrace& sweep, const SweepTrace* previous,
                               const Grid& start, int number, RunMemory& memory) {
  SweepExplanation out;
  out.number = number;
  out.grid = sweep.grid;
  out.candidates = sweep.candidates;
  out.removed = sweep.removed;
  out.placed.assign(sweep.placed.begin(), sweep.placed.begin() + sweep.placed_count);
  out.no_candidate.assign(sweep.no_candidate.begin(),
                          sweep.no_candidate.begin() + sweep.no_candidate_count);
  out.writes = writes_of(sweep);
  for (const Placement& p : out.placed) out.because.push_back(exclusions_of(p, start));
  out.stale = stale_of(sweep);
  find_repeats(sweep.grid, out.repeats);

  // Each step's notes: its placements by cell, then the digits forced again, then overwrites.
  add_struck_out_note(out);
  add_placement_notes(out);
  add_forced_again_notes(out);
  add_overwrite_notes(out);
  // What the sweep left.
  add_nothing_placed_note(out);
  add_repeat_notes(out, memory);
  add_no_candidate_notes(out, previous);
  add_stale_note(out, memory);
  return out;
}

PassExplanation explain_pass(const PassTrace& pass, PassKind kind, const Grid& start,
                             const TrialTrace& trial, const TrialOutcome* outcome,
                             RunMemory& memory) {
  PassExplanation out;
  out.kind = kind;
  out.ran = pass.ran;
  out.settled_after = pass.settled_after;
  out.end = start;
  out.has_outcome = outcome != nullptr;
  out.consistent = outcome == nullptr || outcome->consistent;
  out.heading = both([&](Language l) { return pass_heading(l, kind); });
  out.settled = both([&](Language l) { return settled_sentence(l, pass.settled_after); });
  if (!pass.ran) return out;
  for (int s = 0; s < pass.settled_after; ++s) {
    const SweepTrace* previous = s == 0 ? nullptr : &pass.sweeps[s - 1];
    const Grid& before = s == 0 ? start : pass.sweeps[s - 1].grid;
    out.sweeps.push_back(explain_sweep(pass.sweeps[s], previous, before, s + 1, memory));
  }
  if (pass.settled_after > 0) out.end = pass.sweeps[pass.settled_after - 1].grid;
  find_repeats(out.end, out.repeats);
  if (outcome != nullptr) {
    const bool consistent = outcome->consistent;
    out.outcome = both([&](Language l) { return outcome_sentence(l, kind, trial, consistent); });
    if (!consistent) {
      for (const RepeatedDigit& repeat : repeats_of(out.repeats))
        out.outcome_repeats.push_back(
            both([&](Language l) { return grid_repeat_sentence(l, repeat); }));
    }
  }
  return out;
}

Verdict verdict_of(int empty, const RepeatedDigits& repeats) {
  if (repeats.count != 0) return Verdict::kBroken;
  return empty == 0 ? Verdict::kSolved : Verdict::kPartial;
}

// The grid comes by value, so the guess goes into a copy and the settled board stays fit for the
// other trial. Without a guess the copy is returned unchanged.
Grid with_guess(Grid grid, const TrialTrace& trial, int digit) {
  if (trial.found) grid[trial.row][trial.column] = digit;
  return grid;
}

ResultExplanation explain_results(const Explanation& explanation, const ScheduleTrace& trace,
                                  const Grid& deterministic, const Grid* random) {
  ResultExplanation out;
  out.deterministic = deterministic;
  if (random != nullptr) out.random = *random;
  out.random_pass = random_pass_name(trace.random);
  out.deterministic_empty = empty_cells(deterministic);
  if (random != nullptr) out.random_empty = empty_cells(*random);
  const TrialTrace& trial = trace.trial;
  out.guess_digit = !trial.found                          ? 0
                    : trace.random == RandomBoard::kTrial ? int{trial.larger}
                    : trace.random == RandomBoard::kMain  ? int{trial.smaller}
                                                          : 0;
  const SolutionCount& solutions = explanation.solutions;
  const bool one = solutions.count == 1;
  if (one && out.guess_digit != 0) {
    out.guess_matches_solution = solutions.solution[trial.row][trial.column] == out.guess_digit;
  }
  find_repeats(deterministic, out.deterministic_repeats);
  out.deterministic_verdict = verdict_of(out.deterministic_empty, out.deterministic_repeats);
  if (random != nullptr) {
    RepeatedDigits random_repeats;
    find_repeats(*random, random_repeats);
    out.random_verdict = verdict_of(*out.random_empty, random_repeats);
  }
  const int det_empty = out.deterministic_empty;
  const Verdict det_verdict = out.deterministic_verdict;
  out.sentences.push_back(
      both([&](Language l) { return result_state_sentence(l, false, det_verdict, det_empty); }));
  for (const RepeatedDigit& repeat : repeats_of(out.deterministic_repeats))
    out.sentences.push_back(both([&](Language l) { return grid_repeat_sentence(l, repeat); }));
  const int guess = out.guess_digit;
  const bool has_random = random != nullptr;
  out.sentences.push_back(
      both([&](Language l) { return random_basis_sentence(l, trial, guess, has_random); }));
  if (has_random) {
    const int empty = *out.random_empty;
    const Verdict verdict = *out.random_verdict;
    out.sentences.push_back(
        both([&](Language l) { return result_state_sentence(l, true, verdict, empty); }));
  }
  out.sentences.push_back(both([&](Language l) { return solver_sentence(l, solutions); }));
  if (!one) return out;
  if (guess != 0) {
    const int right = solutions.solution[trial.row][trial.column];
    out.sentences.push_back(
        both([&](Language l) { return guess_verdict_sentence(l, trial, guess, right); }));
  }
  const auto verdict = [&](const Grid& grid, bool is_random) {
    int wrong = 0;
    int empty = 0;
    for (int r = 0; r < kUnitSize; ++r) {
      for (int c = 0; c < kUnitSize; ++c) {
        if (grid[r][c] == 0) {
          ++empty;
        } else if (grid[r][c] != solutions.solution[r][c]) {
          ++wrong;
        }
      }
    }
    out.sentences.push_back(
        both([&](Language l) { return result_verdict_sentence(l, is_random, wrong, empty); }));
  };
  verdict(deterministic, false);
  if (has_random) verdict(*random, true);
  return out;
}

}  // namespace

Explanation build_explanation(const Grid& puzzle, const ScheduleTrace& trace,
                              const Grid& deterministic, const Grid* random) {
  Explanation out;
  out.puzzle = puzzle;
  out.givens = kCellCount - empty_cells(puzzle);
  find_repeats(puzzle, out.given_repeats);
  out.solutions = count_solutions(puzzle);
  const int givens = out.givens;
  out.puzzle_words = both([&](Language l) { return puzzle_sentence(l, givens); });
  for (const RepeatedDigit& repeat : repeats_of(out.given_repeats))
    out.given_repeat_words.push_back(
        both([&](Language l) { return grid_repeat_sentence(l, repeat); }));
  RunMemory memory;
  const TrialTrace& trial = trace.trial;
  out.trial = trial;
  out.passes[0] =
      explain_pass(trace.deterministic, PassKind::kDeterministic, puzzle, trial, nullptr, memory);
  const Grid& settled = out.passes[0].end;
  out.passes[1] =
      explain_pass(trace.larger, PassKind::kLarger, with_guess(settled, trial, trial.larger), trial,
                   &trace.larger_outcome, memory);
  out.passes[2] =
      explain_pass(trace.smaller, PassKind::kSmaller, with_guess(settled, trial, trial.smaller),
                   trial, &trace.smaller_outcome, memory);
  // A candidate of the guessed cell that a digit of the last sweep already rules out.
  std::vector<std::pair<int, CellPosition>> stale;
  if (trial.found && trial.held == 0) {
    const CellPosition cell{trial.row, trial.column};
    for (const int digit : {int{trial.smaller}, int{trial.larger}}) {
      const Exclusion e = exclusion_at(settled, cell, digit);
      if (e.by_present) stale.emplace_back(digit, e.by);
    }
  }
  out.trial_words = both([&](Language l) {
    std::string words = trial_sentence(l, trial);
    for (const auto& [digit, by] : stale) {
      if (l != Language::kChinese) words += ' ';
      words += stale_guess_sentence(l, digit, by);
    }
    return words;
  });
  out.result = explain_results(out, trace, deterministic, random);
  return out;
}

}  // namespace sudoku
