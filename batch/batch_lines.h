// The batch program's work on lines: each puzzle solved by the console program's own schedule,
// and its result line, with what the summary counts.
#ifndef SUDOKU_BATCH_BATCH_LINES_H_
#define SUDOKU_BATCH_BATCH_LINES_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/line_scanner.h"
#include "engine/batch_engine.h"
#include "engine/board.h"

namespace sudoku {

// What --stats reports.
struct BatchStats {
  std::uint64_t lines = 0;
  std::uint64_t puzzles = 0;
  std::uint64_t deterministic_complete = 0;
  std::uint64_t random_printed = 0;
  std::uint64_t random_complete = 0;
  std::uint64_t neither_complete = 0;
  std::uint64_t no_puzzle = 0;

  void add(const BatchStats& other);
};

// The output of some lines: their result lines, and what is wrong with each line without a
// puzzle, written as messages with the input's name when the lines are written out.
// With `json`, the output is JSON Lines, an object for each record that holds a puzzle or should,
// and the number of each record's first line goes in at `record_lines`, once it is known.
struct RecordLine {
  std::size_t at;  // where in `out` the number goes
  std::uint64_t line_number;
};
// The puzzles of the plain output that wait to be solved side by side: `at` is where in the
// output each one's line goes. A thread keeps one from chunk to chunk (swap_group), so that its
// buffers are not faulted in afresh for every chunk.
struct ScheduleGroup {
  std::vector<Grid> waiting;
  std::vector<std::size_t> at;
  std::vector<ScheduleOutcome> outcomes;
  std::string after_first;  // the output after the first waiting puzzle's place
};

struct LinesResult {
  std::string out;
  std::vector<LineProblem> problems;
  BatchStats stats;
  bool json = false;
  std::vector<RecordLine> record_lines;
  // With `count_only`, puzzles are counted, not solved, and the one numbered `select` (from 1)
  // is kept in `selected`.
  bool count_only = false;
  std::uint64_t select = 0;
  bool has_selected = false;
  Grid selected{};
  // While `grouped` (within process_lines), plain result lines wait in `group` until
  // kScheduleGroup puzzles have come, so that the batch engine solves them side by side.
  bool grouped = false;
  ScheduleGroup group;
};

// Appends the result line of a puzzle: its deterministic grid as 81 digits, a space, and the
// random grid as 81 digits or "-" when the trial stage prints none; or, with `json`, its record,
// whose first line is `line_number`.
void append_puzzle_result(const Grid& puzzle, std::uint64_t line_number, LinesResult& result);

// Appends "?" for a record without a puzzle, or its JSON record, and keeps its problem.
void append_no_puzzle(const LineProblem& problem, LinesResult& result);

// `result.out` with every record's line number in its place, each shifted by `shift`.
std::string with_line_numbers(const LinesResult& result, std::uint64_t shift);

// Appends what a finished scan of a line gives: a result, the line itself (`line`, for a line to
// copy through), an empty line for a blank one, or "?" and the line's problem.
void append_line_result(const LineScanner& scanner, std::string_view line,
                        std::uint64_t line_number, LinesResult& result);

// Every line of `bytes`, which ends where a line ends or where the input ends, cut at LF, CR LF
// and lone CR. `first_line_number` is the number of the first line, counted from 1; on line 1 a
// UTF-8 byte-order mark is skipped. The puzzle is read from `field` (line_scanner.h). With
// `header`, line 1 is the header that named the field, and is copied through whatever it holds.
// With the first token, nine lines that are rows of a grid are one puzzle (grid_rows.h), `bytes`
// start where no block is open, and `after_rows` tells whether the line before them was a row. A
// block still open at the end of `bytes` is cut short.
void process_lines(std::string_view bytes, std::uint64_t first_line_number, std::size_t field,
                   bool header, bool after_rows, LinesResult& result);

}  // namespace sudoku

#endif  // SUDOKU_BATCH_BATCH_LINES_H_
