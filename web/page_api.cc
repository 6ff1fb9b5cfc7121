// What the page asks of the engine: one call takes the text that was typed, pasted or put in the
// address, reads it as `sudoku` reads its input, runs the schedule with its trace and answers
// with the explain program's explanation of it: its JSON Lines and its words, in both languages,
// so that the page can switch without asking again.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "console/matrix_input.h"
#include "console/repeated_given.h"
#include "console/schedule.h"
#include "console/schedule_trace.h"
#include "console/texts.h"
#include "engine/board.h"
#include "explain/explain_output.h"
#include "explain/explanation.h"
#include "explain/note_words.h"
#include "explain/record_names.h"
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

// The same texts from both tables, each chosen once per call of the page.
template <typename Words>
json both_tables(const Texts& chinese, const Texts& english, Words words) {
  return {{"zh", words(chinese)}, {"en", words(english)}};
}

const char* note_kind_name(NoteKind kind) {
  switch (kind) {
    case NoteKind::kStruckOut:
      return "struck_out";
    case NoteKind::kPlacement:
      return "placement";
    case NoteKind::kOverwrite:
      return "overwrite";
    case NoteKind::kNothingPlaced:
      return "nothing_placed";
    case NoteKind::kRepeat:
      return "repeat";
    case NoteKind::kNoCandidate:
      return "no_candidate";
    case NoteKind::kForcedAgain:
      return "again";
    case NoteKind::kStale:
      break;
  }
  return "stale";
}

json words_json(const Words& words) { return {{"zh", words.chinese}, {"en", words.english}}; }

json words_list(const std::vector<Words>& list) {
  json out = json::array();
  for (const Words& words : list) out.push_back(words_json(words));
  return out;
}

// A note of the explanation as the page ties it to its cells and shades its unit; rows, columns
// and units counted from 1 as in the JSON Lines.
json note_json(const Note& note) {
  json cells = json::array();
  for (const CellPosition cell : note.cells) {
    cells.push_back({{"row", cell.row + 1}, {"column", cell.column + 1}});
  }
  json unit = nullptr;
  if (note.unit.present) {
    unit = {{"unit", unit_name(note.unit.kind)}, {"index", note.unit.index + 1}};
  }
  return {{"kind", note_kind_name(note.kind)},
          {"step", note.step},
          {"technique", note.technique ? json(technique_id(*note.technique)) : json()},
          {"unit", unit},
          {"digit", note.digit},
          {"cells", cells},
          {"words", words_json(note.words)}};
}

json notes_json(const std::vector<Note>& notes) {
  json out = json::array();
  for (const Note& note : notes) out.push_back(note_json(note));
  return out;
}

// The explanation's words, which the JSON Lines leave out: for each pass its sentences and, sweep
// by sweep, the notes of steps 1 and 2, 3, 4, 5 and 6 and of what the sweep left.
json explanation_words(const Explanation& explanation) {
  json passes = json::object();
  for (const PassExplanation& pass : explanation.passes) {
    if (!pass.ran) continue;
    json sweeps = json::array();
    for (const SweepExplanation& sweep : pass.sweeps) {
      json steps = json::array();
      for (const std::vector<Note>& notes : sweep.steps) steps.push_back(notes_json(notes));
      sweeps.push_back({{"steps", steps}, {"after", notes_json(sweep.after)}});
    }
    json words = {{"heading", words_json(pass.heading)},
                  {"settled", words_json(pass.settled)},
                  {"sweeps", sweeps}};
    if (pass.has_outcome) {
      words["outcome"] = words_json(pass.outcome);
      words["outcome_repeats"] = words_list(pass.outcome_repeats);
    }
    passes[pass_name(pass.kind)] = words;
  }
  return {{"puzzle", words_json(explanation.puzzle_words)},
          {"given_repeats", words_list(explanation.given_repeat_words)},
          {"legend", both([](Language l) { return grid_legend(l); })},
          {"passes", passes},
          {"trial", words_json(explanation.trial_words)},
          {"results", words_list(explanation.result.sentences)}};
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
// Chinese and in English, with what could be read and the faulty cell; else the run as the JSON
// Lines that `sudoku-explain --json` writes ("records", one string), the explanation's notes and
// sentences in both languages, which those lines leave out ("words"), and the warning for
// repeated givens.
const char* page_run(const char* text, std::size_t size) {
  // The messages of sudoku-utf8, in both languages.
  const Texts& chinese = texts_for(kEncoding, Language::kChinese);
  const Texts& english = texts_for(kEncoding, Language::kEnglish);
  StringSource source{std::string_view(text, size)};
  run.main_grid = Grid{};
  const MatrixReading reading = read_matrix(source, kEncoding, run.main_grid);
  json out;
  if (reading.fault != InputFault::kNone) {
    out["error"] = both_tables(chinese, english,
                               [&](const Texts& t) { return input_error_message(reading, t); });
    out["partial"] = partial_json(std::string_view(text, size), reading, run.main_grid);
  } else {
    const Grid puzzle = run.main_grid;
    json warning = nullptr;
    if (!is_consistent(run.main_grid)) {
      // The warning `sudoku` gives for givens that already repeat a digit.
      warning = both_tables(chinese, english, [&](const Texts& t) {
        return repeated_given_warning(run.main_grid, t);
      });
    }
    const ScheduleResult result =
        run_schedule(run.main_cube, run.main_grid, run.trial_cube, run.trial_grid, run.trace);
    run.deterministic = result.deterministic;
    const Grid* random_result = random_grid(result.random, run.main_grid, run.trial_grid);
    const Explanation explanation =
        build_explanation(puzzle, run.trace, run.deterministic, random_result);
    ByteSink records;
    write_json_trace(records, explanation);
    out["records"] = records.text;
    out["words"] = explanation_words(explanation);
    out["warning"] = warning;
  }
  // Every text in the answer is valid UTF-8 (the reading quotes other bytes as \xNN); replacing
  // keeps a fault there from ever stopping the answer.
  answer = out.dump(-1, ' ', false, json::error_handler_t::replace);
  return answer.c_str();
}

}  // extern "C"

}  // namespace sudoku
