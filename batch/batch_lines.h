// The batch program's work on lines: each puzzle solved by the console program's own schedule,
// and its result line, with what the summary counts.
#ifndef SUDOKU_BATCH_BATCH_LINES_H_
#define SUDOKU_BATCH_BATCH_LINES_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "batch/line_scanner.h"
#include "engine/board.h"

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

// The output of some lines: their result lines, and the messages for the lines without a puzzle.
struct LinesResult {
  std::string out;
  std::string messages;
  BatchStats stats;
};

// Appends the result line of a puzzle: its deterministic grid as 81 digits, a space, and the
// random grid as 81 digits or "-" when the trial stage prints none.
void append_puzzle_result(const Grid& puzzle, LinesResult& result);

// Appends what a scanned line gives: a result, the line itself (`copy`, for a line to copy
// through), or "?" and a message "NAME:LINE: what is wrong".
void append_line_result(const LineScanner& line, std::string_view copy, std::string_view name,
                        std::uint64_t number, LinesResult& result);

// Every line of `bytes`, which ends in a line end unless it ends the input. CR LF line ends are
// taken as LF. `first` is the number of the first line, counted from 1.
void process_lines(std::string_view bytes, std::string_view name, std::uint64_t first,
                   LinesResult& result);

#endif  // SUDOKU_BATCH_BATCH_LINES_H_
