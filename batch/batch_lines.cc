// Solving the puzzles of some lines, side by side in the batch engine, and writing their results.
#include "batch/batch_lines.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "batch/line_splitter.h"
#include "engine/batch_engine.h"
#include "engine/grid_line.h"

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

namespace {

// A result line from what the schedule printed; the digits go straight into the output, whose
// room for a whole line is made first.
void append_outcome(const ScheduleOutcome& outcome, LinesResult& result) {
  std::string& out = result.out;
  const std::size_t start = out.size();
  if (out.capacity() - start < kResultLength) {
    out.reserve(std::max(start + kResultsAhead * kResultLength, 2 * out.capacity()));
  }
  out.resize(start + kResultLength);
  char* line = out.data() + start;
  const bool deterministic_complete = write_grid_line(outcome.deterministic, line);
  line[kCellCount] = ' ';
  bool random_complete = false;
  if (outcome.has_random) {
    random_complete = write_grid_line(outcome.random, line + kCellCount + 1);
    line[kResultLength - 1] = '\n';
  } else {
    line[kCellCount + 1] = '-';
    line[kCellCount + 2] = '\n';
    out.resize(start + kCellCount + 3);
  }
  BatchStats& stats = result.stats;
  ++stats.puzzles;
  stats.deterministic_complete += deterministic_complete ? 1 : 0;
  stats.random_printed += outcome.has_random ? 1 : 0;
  stats.random_complete += random_complete ? 1 : 0;
  stats.neither_complete += !deterministic_complete && !random_complete ? 1 : 0;
}

// The puzzles that wait for the engine until kScheduleGroup have come, so that it solves them side
// by side, each with the place in the output where its result line goes; the lines between them
// wait with them.
struct WaitingPuzzles {
  std::vector<Grid> puzzles;
  std::vector<std::size_t> at;
  std::vector<ScheduleOutcome> outcomes;
};

// Solves the waiting puzzles and puts their result lines in their places.
void solve_waiting(WaitingPuzzles& waiting, LinesResult& result) {
  const std::size_t count = waiting.puzzles.size();
  if (count == 0) return;
  waiting.outcomes.resize(count);
  run_schedules(waiting.puzzles.data(), count, waiting.outcomes.data());
  const std::size_t first = waiting.at[0];
  const std::string between = result.out.substr(first);  // the other lines since the first
  result.out.resize(first);
  for (std::size_t k = 0; k < count; ++k) {
    append_outcome(waiting.outcomes[k], result);
    const std::size_t from = waiting.at[k] - first;
    const std::size_t to = (k + 1 < count ? waiting.at[k + 1] - first : between.size());
    result.out.append(between, from, to - from);
  }
  waiting.puzzles.clear();
  waiting.at.clear();
}

}  // namespace

void append_puzzle_result(const Grid& puzzle, LinesResult& result) {
  ScheduleOutcome outcome;
  run_schedules(&puzzle, 1, &outcome);
  append_outcome(outcome, result);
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
                   LinesResult& result) {
  // No line gives more than twice its bytes with its line end, or "?" and a line end.
  result.out.reserve(result.out.size() + 2 * bytes.size() + 2);
  std::uint64_t line_number = first_line_number;
  Grid puzzle;
  WaitingPuzzles waiting;
  waiting.puzzles.reserve(kScheduleGroup);
  waiting.at.reserve(kScheduleGroup);
  const auto wait_for_engine = [&](const Grid& grid) {
    ++result.stats.lines;
    waiting.puzzles.push_back(grid);
    waiting.at.push_back(result.out.size());
    if (waiting.puzzles.size() == kScheduleGroup) solve_waiting(waiting, result);
  };
  LineSplitter lines(bytes);
  while (!lines.done()) {
    std::string_view line = lines.next().line;
    if (line_number == 1 && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      line.remove_prefix(kByteOrderMark.size());
    }
    if (field == kFirstToken && scan_plain_puzzle(line, puzzle)) {
      wait_for_engine(puzzle);
    } else {
      LineScanner scanner(line_number == 1, field);
      scanner.feed(line);
      scanner.finish();
      if (scanner.kind() == LineKind::kPuzzle) {
        wait_for_engine(scanner.puzzle());
      } else {
        append_line_result(scanner, line, line_number, result);
      }
    }
    ++line_number;
  }
  solve_waiting(waiting, result);
}

}  // namespace sudoku
