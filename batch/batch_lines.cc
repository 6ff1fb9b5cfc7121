// Solving the puzzles of some lines and writing their results.
#include "batch/batch_lines.h"

#include <algorithm>
#include <cstdint>

#include "batch/line_splitter.h"
#include "console/schedule.h"
#include "engine/grid_line.h"
#include "engine/mask_board.h"

namespace sudoku {

namespace {

// The length of a result line with both grids: 81 digits, a space, 81 digits and the line end.
constexpr std::size_t kResultLength = 2 * kCellCount + 2;

// Room for this many result lines is made at a time: a chunk's results then take one or two
// allocations instead of a dozen doublings, each of which copies what is there.
constexpr std::size_t kResultsAhead = 1024;

}  // namespace

void BatchStats::add(const BatchStats& other) {
  lines += other.lines;
  puzzles += other.puzzles;
  deterministic_complete += other.deterministic_complete;
  random_printed += other.random_printed;
  random_complete += other.random_complete;
  neither_complete += other.neither_complete;
  no_puzzle += other.no_puzzle;
}

// The schedule on boards of masks, as the console program's on its cubes; the digits go straight
// into the output, whose room for a whole line is made first.
void append_puzzle_result(const Grid& puzzle, LinesResult& result) {
  MaskBoard main_board, trial_board;
  const ScheduleResult schedule = run_schedule(puzzle, main_board, trial_board);
  const Grid& deterministic = schedule.deterministic;
  const Grid* random = random_grid(schedule.random, main_board.grid, trial_board.grid);
  std::string& out = result.out;
  const std::size_t start = out.size();
  if (out.capacity() - start < kResultLength) {
    out.reserve(std::max(start + kResultsAhead * kResultLength, 2 * out.capacity()));
  }
  out.resize(start + kResultLength);
  char* line = out.data() + start;
  const bool deterministic_complete = write_grid_line(deterministic, line);
  line[kCellCount] = ' ';
  bool random_complete = false;
  if (random != nullptr) {
    random_complete = write_grid_line(*random, line + kCellCount + 1);
    line[kResultLength - 1] = '\n';
  } else {
    line[kCellCount + 1] = '-';
    line[kCellCount + 2] = '\n';
    out.resize(start + kCellCount + 3);
  }
  BatchStats& stats = result.stats;
  ++stats.puzzles;
  stats.deterministic_complete += deterministic_complete ? 1 : 0;
  stats.random_printed += random != nullptr ? 1 : 0;
  stats.random_complete += random_complete ? 1 : 0;
  stats.neither_complete += !deterministic_complete && !random_complete ? 1 : 0;
}

void append_line_result(const LineScanner& scanner, std::string_view line,
                        std::uint64_t line_number, LinesResult& result) {
  ++result.stats.lines;
  switch (scanner.kind()) {
    case LineKind::kPuzzle:
      append_puzzle_result(scanner.puzzle(), result);
      return;
    case LineKind::kCopy:
      result.out += line;
      result.out += '\n';
      return;
    case LineKind::kBlank:
      result.out += '\n';
      return;
    case LineKind::kNoPuzzle:
      result.out += "?\n";
      result.problems.push_back(scanner.problem(line_number));
      ++result.stats.no_puzzle;
      return;
  }
}

void process_lines(std::string_view bytes, std::uint64_t first_line_number, std::size_t field,
                   bool header, LinesResult& result) {
  // No line gives more than twice its bytes with its line end, or "?" and a line end.
  result.out.reserve(result.out.size() + 2 * bytes.size() + 2);
  std::uint64_t line_number = first_line_number;
  Grid puzzle;
  LineSplitter lines(bytes);
  while (!lines.done()) {
    std::string_view line = lines.next().line;
    if (line_number == 1 && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      line.remove_prefix(kByteOrderMark.size());
    }
    if (header && line_number == 1) {
      ++result.stats.lines;
      result.out += line;
      result.out += '\n';
    } else if (field == kFirstToken && scan_plain_puzzle(line, puzzle)) {
      ++result.stats.lines;
      append_puzzle_result(puzzle, result);
    } else {
      LineScanner scanner(line_number == 1, field);
      scanner.feed(line);
      scanner.finish();
      append_line_result(scanner, line, line_number, result);
    }
    ++line_number;
  }
}

}  // namespace sudoku
