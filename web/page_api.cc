// What the page asks of the engine: one call takes the text that was typed, pasted or put in the
// address, reads it as `sudoku` reads its input, runs the schedule with its trace and answers in
// JSON for the page's script, which draws it. The words are the explain program's, in both
// languages, so that the page can switch without asking again.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "console/matrix_input.h"
#include "console/repeated_given.h"
#include "console/schedule.h"
#include "console/schedule_trace.h"
#include "console/texts.h"
#include "explain/explain_words.h"
#include "io/encoding.h"
#include "io/language.h"
#include "io/string_io.h"

namespace sudoku {

namespace {

using nlohmann::json;

// The page's text is UTF-8, and so are its messages, which are those of sudoku-utf8.
constexpr TextEncoding kEncoding = TextEncoding::kUtf8;

// The same words in both languages.
template <typename Words>
json both(Words words) {
  return {{"zh", words(Language::kChinese)}, {"en", words(Language::kEnglish)}};
}

// One sweep, with rows and columns counted from 1 as the explain program counts them.
json sweep_json(int number, const SweepTrace& sweep) {
  json placed = json::array();
  for (int i = 0; i < sweep.placed_count; ++i) {
    const Placement& p = sweep.placed[i];
    placed.push_back({{"row", p.row + 1},
                      {"column", p.column + 1},
                      {"digit", p.digit},
                      {"step", static_cast<int>(p.step)},
                      {"words", both([&](Language l) { return placement_words(l, number, p); })}});
  }
  json no_candidate = json::array();
  for (int i = 0; i < sweep.no_candidate_count; ++i) {
    const CellPosition cell = sweep.no_candidate[i];
    no_candidate.push_back(
        {{"row", cell.row + 1},
         {"column", cell.column + 1},
         {"words", both([&](Language l) { return no_candidate_words(l, number, cell); })}});
  }
  json candidates = json::array();
  for (const auto& row : sweep.candidates) {
    for (const std::uint16_t mask : row) candidates.push_back(mask);
  }
  return {
      {"sweep", number},
      {"grid", grid_digits(sweep.grid)},
      {"placed", placed},
      {"removed", sweep.removed},
      {"removed_words", both([&](Language l) { return removed_words(l, number, sweep.removed); })},
      {"no_candidate", no_candidate},
      {"candidates", candidates},
      {"title", both([&](Language l) { return after_sweep_words(l, number); })}};
}

json pass_json(PassKind kind, const PassTrace& pass) {
  json sweeps = json::array();
  for (int s = 0; s < pass.settled_after; ++s) sweeps.push_back(sweep_json(s + 1, pass.sweeps[s]));
  return {
      {"pass", pass_name(kind)},
      {"settled_after", pass.settled_after},
      {"sweeps", sweeps},
      {"title", both([&](Language l) { return pass_title(l, kind); })},
      {"settled_words", both([&](Language l) { return settled_words(l, pass.settled_after); })}};
}

json outcome_json(PassKind kind, const ScheduleTrace& trace, const TrialOutcome& outcome) {
  return {
      {"consistent", outcome.consistent},
      {"words", both([&](Language l) { return outcome_words(l, kind, trace.trial, outcome); })}};
}

// The warning `sudoku` gives for givens that already repeat a digit, or an empty string.
std::string repeated_given_words(const Grid& puzzle, Language language) {
  const RepeatedGiven repeat = find_repeated_given(puzzle);
  return repeat.found ? repeated_given_warning(repeat, texts_for(kEncoding, language))
                      : std::string();
}

json trace_json(const ScheduleTrace& trace) {
  json out;
  json passes = json::array();
  passes.push_back(pass_json(PassKind::kDeterministic, trace.deterministic));
  passes.push_back(pass_json(PassKind::kLarger, trace.larger));
  out["outcomes"]["larger"] = outcome_json(PassKind::kLarger, trace, trace.larger_outcome);
  if (trace.smaller.ran) {
    passes.push_back(pass_json(PassKind::kSmaller, trace.smaller));
    out["outcomes"]["smaller"] = outcome_json(PassKind::kSmaller, trace, trace.smaller_outcome);
  }
  out["passes"] = passes;
  const TrialTrace& trial = trace.trial;
  out["trial"] = nullptr;
  if (trial.found) {
    out["trial"] = {{"row", trial.row + 1},
                    {"column", trial.column + 1},
                    {"candidates", {trial.smaller, trial.larger}},
                    {"held", trial.held}};
  }
  out["trial_words"] = both([&](Language l) { return trial_words(l, trial); });
  const char* random_pass = random_pass_name(trace.random);
  out["random_pass"] = random_pass == nullptr ? json() : json(random_pass);
  return out;
}

// What could be read of a refused matrix, for the page to show in its grid with the faulty cell
// marked: the cells read before the fault as 81 digits, and that cell (null when the fault names
// none). A one-line matrix of the wrong length or with another placeholder is not read into the
// grid; its digits and dots are taken as they stand, up to 81.
json partial_json(std::string_view text, const MatrixReading& reading, const Grid& grid) {
  std::string digits = grid_digits(grid);
  int at = reading.row > 0 && reading.column > 0 ? (reading.row - 1) * 9 + reading.column - 1 : -1;
  const bool one_line = reading.fault == InputFault::kOneLineLength ||
                        reading.fault == InputFault::kNotDigitInOneLine;
  if (one_line) {
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (text.substr(0, 3) == "\xef\xbb\xbf") start = text.find_first_not_of(" \t\r\n", 3);
    std::size_t cell = 0;
    for (std::size_t i = start; i < text.size() && cell < digits.size(); ++i, ++cell) {
      const char ch = text[i];
      if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') break;
      digits[cell] = ch >= '0' && ch <= '9' ? ch : '0';
    }
    if (reading.fault == InputFault::kOneLineLength && cell < digits.size()) {
      at = static_cast<int>(cell);
    }
  }
  json out = {{"read", digits}, {"at", nullptr}};
  if (at >= 0 && at < 81) out["at"] = {{"row", at / 9 + 1}, {"column", at % 9 + 1}};
  return out;
}

// The boards and the trace of one run; kept out of the stack, which the trace would crowd.
struct Run {
  CandidateCube main_cube;
  Grid main_grid;
  CandidateCube trial_cube;
  Grid trial_grid;
  Grid deterministic;
  ScheduleTrace trace;
};
Run run;

// The answer lives until the next call, so that the script can read it in place.
std::string answer;

}  // namespace

extern "C" {

// Reads the `size` bytes at `text` (UTF-8, a NUL among them read as sudoku-utf8 reads it) as the
// initial matrix and runs the schedule on it. The answer is
// {"error": message} for a matrix that cannot be read, with the message `sudoku` gives, in
// Chinese and in English, with what could be read and the faulty cell; else the puzzle and both
// results as 81 digits each (the random one null when there is none), the warning for repeated
// givens, and the trace: every pass sweep by sweep, the guess and the outcome of each trial, with
// their words.
const char* page_run(const char* text, std::size_t size) {
  StringSource source{std::string_view(text, size)};
  run.main_grid = Grid{};
  const MatrixReading reading = read_matrix(source, kEncoding, run.main_grid);
  json out;
  if (reading.fault != InputFault::kNone) {
    out["error"] = both([&](Language l) { return input_error_message(reading, kEncoding, l); });
    out["partial"] = partial_json(text, reading, run.main_grid);
  } else {
    const std::string puzzle = grid_digits(run.main_grid);
    json warning = nullptr;
    if (find_repeated_given(run.main_grid).found) {
      warning = both([&](Language l) { return repeated_given_words(run.main_grid, l); });
    }
    const ScheduleResult result =
        run_schedule(run.main_cube, run.main_grid, run.trial_cube, run.trial_grid, &run.trace);
    run.deterministic = result.deterministic;
    const RandomBoard random = result.random;
    out = trace_json(run.trace);
    out["puzzle"] = puzzle;
    out["warning"] = warning;
    out["deterministic"] = grid_digits(run.deterministic);
    const Grid* random_result = random_grid(random, run.main_grid, run.trial_grid);
    out["random"] = nullptr;
    if (random_result != nullptr) out["random"] = grid_digits(*random_result);
  }
  // Every text in the answer is valid UTF-8 (the reading quotes other bytes as \xNN); replacing
  // keeps a fault there from ever stopping the answer.
  answer = out.dump(-1, ' ', false, json::error_handler_t::replace);
  return answer.c_str();
}

}  // extern "C"

}  // namespace sudoku
