// Solving the puzzles of some lines and writing their results.
#include "batch/batch_lines.h"

#include "console/schedule.h"

namespace {

bool is_complete(const Grid& grid) {
  for (const auto& row : grid) {
    for (const std::int32_t value : row) {
      if (value == 0) return false;
    }
  }
  return true;
}

void append_grid(const Grid& grid, std::string& out) {
  for (const auto& row : grid) {
    for (const std::int32_t value : row) out += static_cast<char>('0' + value);
  }
}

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

void append_puzzle_result(const Grid& puzzle, LinesResult& result) {
  CandidateCube a;  // the main board, as the console program has it
  Grid b = puzzle;
  CandidateCube c;  // the trial board
  Grid d;
  Grid deterministic;
  RandomBoard random_board = RandomBoard::kNone;
  run_schedule(a, b, c, d, deterministic, random_board);
  append_grid(deterministic, result.out);
  const bool deterministic_complete = is_complete(deterministic);
  const Grid* random = random_grid(random_board, b, d);
  result.out += ' ';
  bool random_complete = false;
  if (random != nullptr) {
    append_grid(*random, result.out);
    random_complete = is_complete(*random);
  } else {
    result.out += '-';
  }
  result.out += '\n';
  BatchStats& stats = result.stats;
  ++stats.puzzles;
  stats.deterministic_complete += deterministic_complete ? 1 : 0;
  stats.random_printed += random != nullptr ? 1 : 0;
  stats.random_complete += random_complete ? 1 : 0;
  stats.neither_complete += !deterministic_complete && !random_complete ? 1 : 0;
}

void append_line_result(const LineScanner& line, std::string_view copy, std::string_view name,
                        std::uint64_t number, LinesResult& result) {
  ++result.stats.lines;
  switch (line.kind()) {
    case LineKind::kPuzzle:
      append_puzzle_result(line.puzzle(), result);
      return;
    case LineKind::kCopy:
      result.out += copy;
      result.out += '\n';
      return;
    case LineKind::kNoPuzzle:
      result.out += "?\n";
      result.messages += name;
      result.messages += ':' + std::to_string(number) + ": " + line.problem() + '\n';
      ++result.stats.no_puzzle;
      return;
  }
}

void process_lines(std::string_view bytes, std::string_view name, std::uint64_t first,
                   LinesResult& result) {
  std::uint64_t number = first;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    LineScanner scanner;
    scanner.feed(line);
    append_line_result(scanner, line, name, number++, result);
  }
}
