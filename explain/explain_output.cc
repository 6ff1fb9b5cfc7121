// The explanation written for a reader, and as JSON Lines.
#include "explain/explain_output.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "console/print_grid.h"
#include "console/texts.h"
#include "explain/record_names.h"
#include "explain/text_wrap.h"
#include "io/encoding.h"

namespace sudoku {

namespace {

// Renders a finished explanation in two forms, text for a terminal and JSON Lines, and changes
// nothing in it. The text path goes from the puzzle grid through each pass that ran, where
// write_pass prints the sweeps and write_outcome how a trial ended, to the two result blocks.
// Grids before those blocks go through write_grid or write_candidate_grid, which ask mark_of for
// the kind of a cell and cell_text for its characters. The JSON path builds one object per record
// and writes it on a line of its own, turning 0-based coordinates into 1-based ones.
constexpr char kColourOff[] = "\x1b[0m";
// As wide as a grid row: nine cells of three characters and two bars make 29, and each '+' falls
// under a '|'.
constexpr char kBoxRule[] = "---------+---------+---------";

// How a cell of a grid is drawn: three characters, and a colour with --color.
enum class CellMark { kEmpty, kGiven, kEarlier, kNew, kGuess, kRepeat };

// Returns nullptr for marks that are drawn plain, which tells cell_text to add no escape codes at
// all.
const char* colour_of(CellMark mark) {
  switch (mark) {
    case CellMark::kEarlier:
      return "\x1b[36m";  // cyan
    case CellMark::kNew:
      return "\x1b[1;32m";  // bold green
    case CellMark::kGuess:
      return "\x1b[1;33m";  // bold yellow
    case CellMark::kRepeat:
      return "\x1b[1;31m";  // bold red
    case CellMark::kEmpty:
    case CellMark::kGiven:
      break;
  }
  return nullptr;
}

// Expects a value from 0 to 9, since it makes one character of it. The text has three visible
// characters for every mark, so columns line up with or without colour; the escape codes take
// bytes but no width.
std::string cell_text(int value, CellMark mark, bool colour) {
  const char digit = static_cast<char>('0' + value);
  std::string text;
  switch (mark) {
    case CellMark::kEmpty:
      text = " . ";
      break;
    case CellMark::kGiven:
      text = {' ', digit, ' '};
      break;
    case CellMark::kEarlier:
      text = {' ', digit, '\''};
      break;
    case CellMark::kNew:
      text = {'[', digit, ']'};
      break;
    case CellMark::kGuess:
      text = {'<', digit, '>'};
      break;
    case CellMark::kRepeat:
      text = {'!', digit, '!'};
      break;
  }
  const char* on = colour ? colour_of(mark) : nullptr;
  // The reset follows each coloured cell, so a colour can't run into the bars or the next cell.
  return on == nullptr ? text : on + text + kColourOff;
}

// What a grid shows: the puzzle's givens, this sweep's new digits, the guessed cell, the repeats.
struct GridMarks {
  const Grid* puzzle;
  const std::vector<Placement>* placed;  // or nullptr
  const TrialTrace* guess;               // or nullptr
  const RepeatedDigits* repeats;
};

CellMark mark_of(const Grid& grid, const GridMarks& marks, int r, int c) {
  if (grid[r][c] == 0) return CellMark::kEmpty;
  for (const RepeatedDigit& repeat : repeats_of(*marks.repeats)) {
    for (const CellPosition cell : cells_of(repeat)) {
      if (cell.row == r && cell.column == c) return CellMark::kRepeat;
    }
  }
  if (marks.guess != nullptr && marks.guess->found && marks.guess->row == r &&
      marks.guess->column == c) {
    return CellMark::kGuess;
  }
  if (marks.placed != nullptr) {
    for (const Placement& p : *marks.placed) {
      if (p.row == r && p.column == c) return CellMark::kNew;
    }
  }
  return (*marks.puzzle)[r][c] == grid[r][c] ? CellMark::kGiven : CellMark::kEarlier;
}

void trim_end(std::string& line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
}

void write_grid(ByteSink& out, const Grid& grid, const GridMarks& marks, bool colour) {
  for (int r = 0; r < kUnitSize; ++r) {
    // Rules go above rows 3 and 6, counted from 0, and so only between bands of boxes.
    if (r == 3 || r == 6) write_line(out, kBoxRule);
    std::string line;
    for (int c = 0; c < kUnitSize; ++c) {
      if (c == 3 || c == 6) line += '|';
      line += cell_text(grid[r][c], mark_of(grid, marks, r, c), colour);
    }
    trim_end(line);
    write_line(out, line);
  }
}

// `digit` counts from 1 here, while the candidate masks count bits from 0, so callers pass d + 1.
bool is_stale(const SweepExplanation& sweep, int r, int c, int digit) {
  // Not std::ranges: the page's C++ library, emscripten's, lacks its algorithms.
  return std::any_of(sweep.stale.begin(), sweep.stale.end(), [&](const StaleCandidate& s) {
    return s.cell.row == r && s.cell.column == c && s.digit == digit;
  });
}

// The pencil marks: each cell a block of three by three, digit d in place d, '.' where it is no
// candidate and 'x' for a stale one; a cell that holds a digit shows it as the grid does.
void write_candidate_grid(ByteSink& out, const SweepExplanation& sweep, const GridMarks& marks,
                          bool colour) {
  for (int r = 0; r < kUnitSize; ++r) {
    if (r == 3 || r == 6) {
      // The widths follow from the rows below: three blocks of three with their spaces take 12
      // columns left of the first bar, 13 between the bars and 12 on the right.
      write_line(out,
                 std::string(12, '-') + "+" + std::string(13, '-') + "+" + std::string(12, '-'));
    } else if (r != 0) {
      // A spacer between rows of the same band keeps the bars going. It stops at the second bar,
      // so there are no trailing blanks to trim.
      write_line(out, std::string(12, ' ') + "|" + std::string(13, ' ') + "|");
    }
    // Each row of cells takes three lines; line k shows digits 3k + 1 to 3k + 3, so k = 1 shows 4,
    // 5 and 6.
    for (int k = 0; k < 3; ++k) {
      std::string line;
      for (int c = 0; c < kUnitSize; ++c) {
        if (c == 3 || c == 6) line += " |";
        if (c != 0) line += ' ';
        // A filled cell puts its digit on the middle line and blanks on the other two, which keeps
        // the block three wide and three high.
        if (sweep.grid[r][c] != 0) {
          line += k == 1 ? cell_text(sweep.grid[r][c], mark_of(sweep.grid, marks, r, c), colour)
                         : "   ";
          continue;
        }
        // Bit d stands for digit d + 1: with d = 4 the code tests bit 4 and prints '5'.
        for (int d = 3 * k; d < 3 * k + 3; ++d) {
          if (((sweep.candidates[r][c] >> d) & 1U) == 0) {
            line += '.';
          } else {
            line += is_stale(sweep, r, c, d + 1) ? 'x' : static_cast<char>('1' + d);
          }
        }
      }
      trim_end(line);
      write_line(out, line);
    }
  }
}

// A sentence in lines that fit the terminal.
void write_sentence(ByteSink& out, const std::string& sentence) {
  for (const std::string& line : wrap_text(sentence)) write_line(out, line);
}

// Notes are printed in their stored order, so the order in which explain_sweep adds them is the
// order of reading.
void write_notes(ByteSink& out, const std::vector<Note>& notes, const ExplainOptions& options) {
  for (const Note& note : notes) {
    // Stale candidates are seen only in the pencil marks.
    if (note.kind == NoteKind::kStale && !options.candidates) continue;
    write_sentence(out, note.words.in(options.language));
  }
}

// Tells a pass sweep by sweep: what was struck out, the grid, the reasons step by step, the
// remarks on the whole sweep, then the pencil marks if asked for. The settling sentence follows
// even when the pass has no sweep to show.
void write_pass(ByteSink& out, const Explanation& explanation, const PassExplanation& pass,
                const ExplainOptions& options) {
  const Language language = options.language;
  write_line(out, "== " + pass.heading.in(language) + " ==");
  // No guess exists yet in the deterministic pass, so its grids must not mark the cell that is
  // chosen afterwards.
  const TrialTrace* guess = pass.kind == PassKind::kDeterministic ? nullptr : &explanation.trial;
  for (const SweepExplanation& sweep : pass.sweeps) {
    const GridMarks marks{&explanation.puzzle, &sweep.placed, guess, &sweep.repeats};
    // Entry i of `steps` holds the notes of step i + 2. Entry 0 is about removed candidates, so it
    // comes before the grid of placed digits.
    write_notes(out, sweep.steps[0], options);
    // A sweep without placements draws no grid; the kNothingPlaced note in `after` says so
    // instead.
    if (!sweep.placed.empty()) {
      write_line(out, sweep_grid_heading(language, sweep.number));
      write_grid(out, sweep.grid, marks, options.colour);
    }
    for (std::size_t step = 1; step < sweep.steps.size(); ++step)
      write_notes(out, sweep.steps[step], options);
    write_notes(out, sweep.after, options);
    if (options.candidates) {
      write_line(out, candidates_heading(language, sweep.number));
      write_candidate_grid(out, sweep, marks, options.colour);
    }
    write_line(out, "");
  }
  write_sentence(out, pass.settled.in(language));
}

// Meant for the trial passes, which have an outcome sentence; the deterministic pass is followed
// by the guess instead.
void write_outcome(ByteSink& out, const Explanation& explanation, const PassExplanation& pass,
                   const ExplainOptions& options) {
  write_sentence(out, pass.outcome.in(options.language));
  // Without a repeated digit there is no conflict to show, so the sentence is enough.
  if (pass.consistent) return;
  for (const Words& words : pass.outcome_repeats) write_sentence(out, words.in(options.language));
  // The conflict on the grid the trial ended with, every repeat of it, and its pencil marks.
  const GridMarks marks{&explanation.puzzle, nullptr, &explanation.trial, &pass.repeats};
  // The marks carry no placement list, so digits of the last sweep look like earlier ones here and
  // the repeats and the guess stand out.
  write_grid(out, pass.end, marks, options.colour);
  // A trial that changed nothing after the guess has no sweeps, and calling back() on the empty
  // list would be undefined.
  if (options.candidates && !pass.sweeps.empty()) {
    const SweepExplanation& last = pass.sweeps.back();
    write_line(out, candidates_heading(options.language, last.number));
    write_candidate_grid(out, last, marks, options.colour);
  }
}

// Row 2, column 6 becomes {"row":3,"column":7}. The library reads a braced list of pairs that each
// start with a string as an object.
nlohmann::ordered_json cell_json(CellPosition cell) {
  return {{"row", cell.row + 1}, {"column", cell.column + 1}};
}

nlohmann::ordered_json repeats_json(const RepeatedDigits& repeats) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const RepeatedDigit& repeat : repeats_of(repeats)) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const CellPosition cell : cells_of(repeat)) cells.push_back(cell_json(cell));
    list.push_back({{"digit", int{repeat.digit}},
                    {"unit", unit_name(repeat.unit)},
                    {"index", repeat.index + 1},
                    {"cells", cells}});
  }
  return list;
}

// dump() without an indent puts no line break in the text and escapes those inside strings, so one
// record stays on one line.
void write_json_line(ByteSink& out, const nlohmann::ordered_json& object) {
  write_line(out, object.dump());
}

nlohmann::ordered_json sweep_json(PassKind kind, const SweepExplanation& sweep) {
  nlohmann::ordered_json placed = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < sweep.placed.size(); ++i) {
    const Placement& p = sweep.placed[i];
    nlohmann::ordered_json because = nlohmann::ordered_json::array();
    for (const Exclusion& e : sweep.because[i]) {
      because.push_back({{"digit", e.digit},
                         {"cell", cell_json(e.cell)},
                         {"by", e.by_present ? cell_json(e.by) : nlohmann::ordered_json(nullptr)}});
    }
    placed.push_back({{"row", p.row + 1},
                      {"column", p.column + 1},
                      {"digit", int{p.digit}},
                      {"step", static_cast<int>(p.step)},
                      {"technique", technique_id(p.step)},
                      {"because", because}});
  }
  nlohmann::ordered_json no_candidate = nlohmann::ordered_json::array();
  for (const CellPosition cell : sweep.no_candidate) no_candidate.push_back(cell_json(cell));
  nlohmann::ordered_json candidates = nlohmann::ordered_json::array();
  for (const auto& row : sweep.candidates) {
    for (const std::uint16_t mask : row) {
      std::string digits;
      for (int d = 0; d < kUnitSize; ++d) {
        if (((mask >> d) & 1U) != 0) digits += static_cast<char>('1' + d);
      }
      candidates.push_back(digits);
    }
  }
  nlohmann::ordered_json writes = nlohmann::ordered_json::array();
  for (const CellWrite& write : sweep.writes) {
    writes.push_back({{"step", write.step},
                      {"row", write.cell.row + 1},
                      {"column", write.cell.column + 1},
                      {"digit", write.digit},
                      {"kind", write_kind_name(write.kind)}});
  }
  nlohmann::ordered_json stale = nlohmann::ordered_json::array();
  for (const StaleCandidate& s : sweep.stale) {
    stale.push_back({{"row", s.cell.row + 1}, {"column", s.cell.column + 1}, {"digit", s.digit}});
  }
  nlohmann::ordered_json object;
  object["type"] = "sweep";
  object["pass"] = pass_name(kind);
  object["sweep"] = sweep.number;
  object["grid"] = grid_digits(sweep.grid);
  object["placed"] = placed;
  object["removed"] = sweep.removed;
  object["no_candidate"] = no_candidate;
  object["candidates"] = candidates;
  object["writes"] = writes;
  object["stale"] = stale;
  object["repeats"] = repeats_json(sweep.repeats);
  return object;
}

// Keeps the key in the record when there is no value. It tests for presence and not for truth, so
// 0 and false are written as themselves.
template <typename T>
nlohmann::ordered_json or_null(const std::optional<T>& value) {
  return value.has_value() ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

// Prints the puzzle and the legends before any pass, as the grids that follow use the marks they
// explain.
void write_explanation(ByteSink& out, const Explanation& explanation,
                       const ExplainOptions& options) {
  const Language language = options.language;
  write_line(out, "");
  if (options.summary) {
    write_sentence(out, schedule_summary(language));
    write_line(out, "");
  }
  write_sentence(out, explanation.puzzle_words.in(language));
  // With no placements and no guess to mark, the puzzle's cells can only be empty, given or
  // repeated.
  const GridMarks given_marks{&explanation.puzzle, nullptr, nullptr, &explanation.given_repeats};
  write_grid(out, explanation.puzzle, given_marks, options.colour);
  for (const Words& words : explanation.given_repeat_words) write_sentence(out, words.in(language));
  write_sentence(out, grid_legend(language));
  if (options.candidates) write_sentence(out, candidates_legend(language));
  write_line(out, "");
  for (const PassExplanation& pass : explanation.passes) {
    // A pass that did not run leaves neither a heading nor a blank line.
    if (!pass.ran) continue;
    write_pass(out, explanation, pass, options);
    // The guess is told between the deterministic pass, whose end it is chosen from, and the
    // trials that use it.
    if (pass.kind == PassKind::kDeterministic) {
      write_sentence(out, explanation.trial_words.in(language));
    } else {
      write_outcome(out, explanation, pass, options);
    }
    write_line(out, "");
  }
  write_line(out, "== " + results_heading(language) + " ==");
  for (const Words& words : explanation.result.sentences) write_sentence(out, words.in(language));
  write_line(out, "");
  // The blocks as sudoku-utf8 prints them, in every language.
  const ResultExplanation& result = explanation.result;
  // The second grid is a pointer into the explanation's optional, not a copy, and null when there
  // is no random result.
  print_result_blocks(out, texts_for(TextEncoding::kUtf8, Language::kChinese), result.deterministic,
                      result.random ? &*result.random : nullptr);
}

void write_json_trace(ByteSink& out, const Explanation& explanation) {
  nlohmann::ordered_json puzzle;
  puzzle["type"] = "puzzle";
  puzzle["puzzle"] = grid_digits(explanation.puzzle);
  puzzle["solutions"] = explanation.solutions.count;
  puzzle["solution"] = explanation.solutions.count == 1
                           ? nlohmann::ordered_json(grid_digits(explanation.solutions.solution))
                           : nlohmann::ordered_json(nullptr);
  write_json_line(out, puzzle);
  for (const PassExplanation& pass : explanation.passes) {
    if (!pass.ran) continue;
    for (const SweepExplanation& sweep : pass.sweeps)
      write_json_line(out, sweep_json(pass.kind, sweep));
    nlohmann::ordered_json settled;
    settled["type"] = "pass";
    settled["pass"] = pass_name(pass.kind);
    settled["settled_after"] = pass.settled_after;
    if (pass.has_outcome) settled["consistent"] = pass.consistent;
    settled["repeats"] = repeats_json(pass.repeats);
    write_json_line(out, settled);
    if (pass.kind != PassKind::kDeterministic) continue;
    const TrialTrace& trial = explanation.trial;
    nlohmann::ordered_json record;
    record["type"] = "trial";
    if (trial.found) {
      record["trial"] = {{"row", trial.row + 1},
                         {"column", trial.column + 1},
                         {"candidates", {int{trial.smaller}, int{trial.larger}}},
                         {"holds", int{trial.held}}};
    } else {
      record["trial"] = nullptr;
    }
    write_json_line(out, record);
  }
  const ResultExplanation& result = explanation.result;
  nlohmann::ordered_json results;
  results["type"] = "result";
  results["deterministic"] = grid_digits(result.deterministic);
  results["random"] = result.random ? nlohmann::ordered_json(grid_digits(*result.random))
                                    : nlohmann::ordered_json(nullptr);
  results["random_pass"] = result.random_pass != nullptr
                               ? nlohmann::ordered_json(result.random_pass)
                               : nlohmann::ordered_json(nullptr);
  results["deterministic_empty"] = result.deterministic_empty;
  results["random_empty"] = or_null(result.random_empty);
  results["guess_digit"] = result.guess_digit != 0 ? nlohmann::ordered_json(result.guess_digit)
                                                   : nlohmann::ordered_json(nullptr);
  results["guess_matches_solution"] = or_null(result.guess_matches_solution);
  results["deterministic_verdict"] = verdict_name(result.deterministic_verdict);
  results["random_verdict"] = result.random_verdict
                                  ? nlohmann::ordered_json(verdict_name(*result.random_verdict))
                                  : nlohmann::ordered_json(nullptr);
  write_json_line(out, results);
}

}  // namespace sudoku
