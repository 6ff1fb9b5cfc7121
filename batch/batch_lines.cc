// Solving the puzzles of some lines, side by side in the batch engine, and writing their results.
#include "batch/batch_lines.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "batch/csv_records.h"
#include "batch/grid_rows.h"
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

// The grid's cells as digits, '0' for an empty cell, and how many are empty.
std::string grid_digits(const Grid& grid, int& empty) {
  std::string digits(kCellCount, '0');
  write_grid_line(grid, digits.data());
  empty = static_cast<int>(std::count(digits.begin(), digits.end(), '0'));
  return digits;
}

// A record's start, up to its line number, which goes in once it is known.
void open_record(std::uint64_t line_number, LinesResult& result) {
  result.out += "{\"line\":";
  result.record_lines.push_back({result.out.size(), line_number});
}

// The rest of the record after its line number, and its line end.
void close_record(const nlohmann::ordered_json& fields, LinesResult& result) {
  const std::string text = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  result.out += ',';
  result.out.append(text, 1);
  result.out += '\n';
}

void append_puzzle_record(const Grid& puzzle, const Grid& deterministic, const Grid* random,
                          std::uint64_t line_number, LinesResult& result) {
  int puzzle_empty = 0;
  int deterministic_empty = 0;
  int random_empty = 0;
  nlohmann::ordered_json fields;
  fields["puzzle"] = grid_digits(puzzle, puzzle_empty);
  fields["deterministic"] = grid_digits(deterministic, deterministic_empty);
  fields["random"] = nullptr;
  if (random != nullptr) fields["random"] = grid_digits(*random, random_empty);
  fields["deterministic_empty"] = deterministic_empty;
  fields["random_empty"] = nullptr;
  if (random != nullptr) fields["random_empty"] = random_empty;
  fields["error"] = nullptr;
  open_record(line_number, result);
  close_record(fields, result);
  BatchStats& stats = result.stats;
  ++stats.puzzles;
  stats.deterministic_complete += deterministic_empty == 0 ? 1 : 0;
  stats.random_printed += random != nullptr ? 1 : 0;
  stats.random_complete += random != nullptr && random_empty == 0 ? 1 : 0;
  stats.neither_complete += deterministic_empty > 0 && (random == nullptr || random_empty > 0);
}

}  // namespace

void append_no_puzzle(const LineProblem& problem, LinesResult& result) {
  result.problems.push_back(problem);
  ++result.stats.no_puzzle;
  if (!result.json) {
    result.out += "?\n";
    return;
  }
  // The message without its "NAME:LINE: " and its line end.
  std::string message;
  append_problem_message("", problem, message);
  message.erase(0, message.find(": ") + 2);
  message.pop_back();
  nlohmann::ordered_json fields;
  for (const char* name :
       {"puzzle", "deterministic", "random", "deterministic_empty", "random_empty"}) {
    fields[name] = nullptr;
  }
  fields["error"] = message;
  open_record(problem.line_number, result);
  close_record(fields, result);
}

std::string with_line_numbers(const LinesResult& result, std::uint64_t shift) {
  std::string text;
  text.reserve(result.out.size() + 12 * result.record_lines.size());
  std::size_t from = 0;
  for (const RecordLine& record : result.record_lines) {
    text.append(result.out, from, record.at - from);
    text += std::to_string(record.line_number + shift);
    from = record.at;
  }
  text.append(result.out, from);
  return text;
}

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

// Solves the waiting puzzles side by side and puts their result lines in their places, between
// the other lines written since the first of them.
void solve_waiting(LinesResult& result) {
  ScheduleGroup& group = result.group;
  const std::size_t count = group.waiting.size();
  if (count == 0) return;
  group.outcomes.resize(count);
  run_schedules(group.waiting.data(), count, group.outcomes.data());
  const std::size_t first = group.at[0];
  const std::string& between = group.after_first.assign(result.out, first);
  result.out.resize(first);
  for (std::size_t k = 0; k < count; ++k) {
    append_outcome(group.outcomes[k], result);
    const std::size_t from = group.at[k] - first;
    const std::size_t to = k + 1 < count ? group.at[k + 1] - first : between.size();
    result.out.append(between, from, to - from);
  }
  group.waiting.clear();
  group.at.clear();
}

}  // namespace

void append_puzzle_result(const Grid& puzzle, std::uint64_t line_number, LinesResult& result) {
  if (result.count_only) {
    ++result.stats.puzzles;
    if (result.stats.puzzles == result.select) {
      result.selected = puzzle;
      result.has_selected = true;
    }
    return;
  }
  if (result.grouped && !result.json) {
    result.group.waiting.push_back(puzzle);
    result.group.at.push_back(result.out.size());
    if (result.group.waiting.size() == kScheduleGroup) solve_waiting(result);
    return;
  }
  ScheduleOutcome outcome;
  run_schedules(&puzzle, 1, &outcome);
  if (result.json) {
    const Grid deterministic = grid_of(outcome.deterministic);
    // The random grid is read only when there is one: otherwise its cells were never written.
    Grid random{};
    if (outcome.has_random) random = grid_of(outcome.random);
    append_puzzle_record(puzzle, deterministic, outcome.has_random ? &random : nullptr, line_number,
                         result);
    return;
  }
  append_outcome(outcome, result);
}

void append_line_result(const LineScanner& scanner, std::string_view line,
                        std::uint64_t line_number, LinesResult& result) {
  ++result.stats.lines;
  switch (scanner.kind()) {
    case LineKind::kPuzzle:
      append_puzzle_result(scanner.puzzle(), line_number, result);
      return;
    case LineKind::kCopy:
      if (result.json) return;
      result.out += line;
      result.out += '\n';
      return;
    case LineKind::kBlank:
      if (!result.json) result.out += '\n';
      return;
    case LineKind::kNoPuzzle:
      append_no_puzzle(scanner.problem(line_number), result);
      return;
  }
}

namespace {

// The lines of a chunk, with the blocks of nine rows among them: a block is one puzzle, its rule
// lines are skipped, and a block cut short is one line without a puzzle.
class ChunkLines {
 public:
  ChunkLines(std::size_t field, bool after_rows, LinesResult& result)
      : field_(field), result_(result) {
    blocks_.after_rows = after_rows;
  }

  void take(std::string_view line, std::uint64_t line_number) {
    if (field_ != kFirstToken) {
      take_field_line(line, line_number);
      return;
    }
    if (scan_plain_puzzle(line, puzzle_)) {
      close_blocks();
      ++result_.stats.lines;
      append_puzzle_result(puzzle_, line_number, result_);
      blocks_ = BlockState();
      return;
    }
    GridRow row;
    const GridLineKind kind = classify_grid_line(line, row);
    if (kind == GridLineKind::kOther) {
      close_blocks();
      take_other(line, line_number);
    } else if (kind == GridLineKind::kRule) {
      ++result_.stats.lines;
      if (!blocks_.after_rows) {
        if (blocks_.rule_waits) take_other(waiting_rule_, waiting_rule_number_, false);
        waiting_rule_ = line;
        waiting_rule_number_ = line_number;
      }
    } else {
      ++result_.stats.lines;
      if (blocks_.rows == 0) block_start_ = line_number;
      block_[static_cast<std::size_t>(blocks_.rows)] = row;
      if (blocks_.rows + 1 == kUnitSize) append_puzzle_result(block_, block_start_, result_);
    }
    advance_blocks(blocks_, kind);
  }

  // Once the lines are all taken: a block still open is cut short, a rule line still waiting is
  // no part of one, and a record whose quote never closed is read as it stands.
  void close_blocks() {
    if (record_open_) finish_record();
    if (blocks_.rule_waits) take_other(waiting_rule_, waiting_rule_number_, false);
    if (blocks_.rows > 0) {
      LineProblem problem;
      problem.line_number = block_start_;
      problem.kind = LineProblem::Kind::kShortGrid;
      problem.count = static_cast<std::uint64_t>(blocks_.rows);
      append_no_puzzle(problem, result_);
    }
    blocks_ = BlockState();
  }

 private:
  // A line that is no row of a block, read as a line of its own. `counted`: whether the summary
  // has counted it among the lines already.
  void take_other(std::string_view line, std::uint64_t line_number, bool counted = true) {
    if (!counted) --result_.stats.lines;
    if (field_ == kFirstToken && scan_plain_puzzle(line, puzzle_)) {
      ++result_.stats.lines;
      append_puzzle_result(puzzle_, line_number, result_);
      return;
    }
    LineScanner scanner(line_number == 1, field_);
    scanner.feed(line);
    scanner.finish();
    append_line_result(scanner, line, line_number, result_);
  }

  // A line of a CSV record: a quoted field may hold line ends, and the lines up to the one that
  // closes it are one record. A comment opens none.
  void take_field_line(std::string_view line, std::uint64_t line_number) {
    if (!record_open_) {
      const std::size_t first = line.find_first_not_of(" \t");
      if (first != std::string_view::npos && line[first] == '#') {
        take_other(line, line_number);
        return;
      }
    }
    const QuoteState state =
        scan_quotes(line, record_open_ ? QuoteState::kQuoted : QuoteState::kOutside);
    if (!record_open_ && state == QuoteState::kOutside) {
      take_other(line, line_number);
      return;
    }
    if (record_open_) {
      record_ += '\n';
      record_ += line;
      ++record_lines_;
    } else {
      record_.assign(line);
      record_start_ = line_number;
      record_lines_ = 1;
    }
    record_open_ = state == QuoteState::kQuoted;
    if (!record_open_) finish_record();
  }

  void finish_record() {
    record_open_ = false;
    take_other(record_, record_start_);
    result_.stats.lines += record_lines_ - 1;  // take_other counts one
  }

  std::size_t field_;
  LinesResult& result_;
  bool record_open_ = false;  // a quoted field of a record runs on past a line end
  std::string record_;
  std::uint64_t record_start_ = 0;
  std::uint64_t record_lines_ = 0;
  BlockState blocks_;
  Grid block_{};
  std::uint64_t block_start_ = 0;
  std::string_view waiting_rule_;
  std::uint64_t waiting_rule_number_ = 0;
  Grid puzzle_;
};

}  // namespace

void process_lines(std::string_view bytes, std::uint64_t first_line_number, std::size_t field,
                   bool header, bool after_rows, LinesResult& result) {
  // No line gives more than twice its bytes with its line end, or "?" and a line end.
  result.out.reserve(result.out.size() + 2 * bytes.size() + 2);
  std::uint64_t line_number = first_line_number;
  // The plain output's puzzles wait for one another here, so that the batch engine's lanes are
  // kept full; JSON records, which hold their positions in `out`, are solved one by one.
  result.grouped = true;
  if (result.group.waiting.capacity() < kScheduleGroup) {
    result.group.waiting.reserve(kScheduleGroup);
    result.group.at.reserve(kScheduleGroup);
  }
  ChunkLines chunk(field, after_rows, result);
  LineSplitter lines(bytes);
  while (!lines.done()) {
    std::string_view line = lines.next().line;
    if (line_number == 1 && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      line.remove_prefix(kByteOrderMark.size());
    }
    if (header && line_number == 1) {
      ++result.stats.lines;
      if (!result.json) {
        result.out += line;
        result.out += '\n';
      }
    } else {
      chunk.take(line, line_number);
    }
    ++line_number;
  }
  chunk.close_blocks();
  solve_waiting(result);
  result.grouped = false;
}

}  // namespace sudoku
