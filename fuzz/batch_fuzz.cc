// Fuzzes the batch program's reading and writing: the fuzzer's bytes are one input file, run
// through the program's own code on one thread and on three, with chunks of two sizes and reads
// of two sizes. Both runs must write the same bytes, one line per input record (a line ended by
// LF, CR LF or a lone CR, or a grid of nine rows, its rules skipped, in UTF-8 or in UTF-16 with a
// mark): an empty line for a blank one, a copied line for a comment or a header, '?' and a
// message for a record without a puzzle (the first twenty, then their count), and for a puzzle
// in any of its forms what the plain transcription of the engine gives. The expectations are read
// here on their own, character by character, not by the program's scanner.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_run.h"
#include "engine/board.h"
#include "fuzz/fuzz_check.h"
#include "reference/reference_schedule.h"
#include "tests/support/batch_strings.h"

namespace sudoku {

namespace {

struct Run {
  int status;
  std::string out;
  std::string err;
};

Run run(const std::string& input, unsigned jobs, std::size_t chunk_bytes, std::size_t piece,
        std::size_t pause_every) {
  StringOpener opener;
  opener.files["-"] = input;
  opener.piece = piece;
  opener.pause_every = pause_every;
  BatchOptions options;
  options.jobs = jobs;
  options.chunk_bytes = chunk_bytes;
  ByteSink out;
  ByteSink err;
  const int status = run_batch(options, opener, out, err);
  return {status, out.text, err.text};
}

// The lines, cut at LF, CR LF and lone CR.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// One character of a line: a cell ('0' to '9', '.' for an empty one), a blank ' ', or another
// byte as it is; and how many bytes it takes.
struct Character {
  char ch;
  std::size_t length;
};

Character character_at(std::string_view line, std::size_t at) {
  const std::string_view rest = line.substr(at);
  const auto byte = [&rest](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
  if (rest.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBC) {
    if (byte(2) >= 0x90 && byte(2) <= 0x99) return {static_cast<char>('0' + byte(2) - 0x90), 3};
    if (byte(2) == 0x8E) return {'.', 3};
    if (byte(2) == 0x8C) return {',', 3};
    if (byte(2) == 0x9B) return {';', 3};
  }
  if (rest.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBD && byte(2) == 0x9C) return {' ', 3};
  if (rest.size() >= 3 && byte(0) == 0xE3 && byte(1) == 0x80) {
    if (byte(2) == 0x82) return {'.', 3};
    if (byte(2) == 0x80) return {' ', 3};
  }
  if (rest.size() >= 2 && byte(0) == 0xC2 && byte(1) == 0xA0) return {' ', 2};
  const char ch = rest[0];
  if (ch == '\t' || ch == '\v' || ch == '\f' || ch == '|') return {' ', 1};
  return {ch, 1};
}

bool is_cell(char ch) { return ch == '.' || (ch >= '0' && ch <= '9'); }

// Whether the whole line from `at` is 81 cells parted by commas or semicolons, blanks around
// them, with the cells in `cells`.
bool is_cell_list(std::string_view line, std::size_t at, std::string& cells) {
  std::string found;
  bool after_cell = false;
  while (at < line.size()) {
    const Character c = character_at(line, at);
    at += c.length;
    if (c.ch == ' ') continue;
    if (c.ch == ',' || c.ch == ';') {
      if (!after_cell) return false;
      after_cell = false;
    } else if (is_cell(c.ch) && !after_cell && found.size() < 81) {
      found += c.ch;
      after_cell = true;
    } else {
      return false;
    }
  }
  if (found.size() != 81 || !after_cell) return false;
  cells = found;
  return true;
}

// What a line is to hold: its kind, and for a puzzle the cells of its first token, or of the
// whole line written as cells parted by commas. A token that opens with a quote runs to its
// closing quote, a doubled quote inside it one quote and its blanks at both ends trimmed, and
// only a blank, a separator or the line end may follow that quote; one never closed, or with
// more after it, holds no puzzle.
enum class Expected { kBlank, kCopy, kPuzzle, kNoPuzzle };

Expected expected_kind(std::string_view line, bool opens_input, std::string& cells) {
  std::size_t at = 0;
  Character c{};
  while (at < line.size() && (c = character_at(line, at)).ch == ' ') at += c.length;
  if (at == line.size()) return Expected::kBlank;
  if (line[at] == '#' && at < 4096) return Expected::kCopy;
  if (is_cell_list(line, at, cells)) return Expected::kPuzzle;
  bool quotes_hold = true;
  if (line[at] == '"') {
    ++at;
    bool closed = false;
    while (at < line.size() && !closed) {
      c = character_at(line, at);
      at += c.length;
      if (c.ch != '"') {
        cells += c.ch;
      } else if (at < line.size() && line[at] == '"') {
        cells += '"';
        ++at;
      } else {
        closed = true;
      }
    }
    if (closed && at < line.size()) {
      const char next = character_at(line, at).ch;
      closed = next == ' ' || next == ',' || next == ';';
    }
    quotes_hold = closed;
    cells.erase(0, cells.find_first_not_of(' '));
    cells.erase(cells.find_last_not_of(' ') + 1);
  } else {
    while (at < line.size()) {
      c = character_at(line, at);
      if (c.ch == ' ' || c.ch == ',' || c.ch == ';') break;
      at += c.length;
      cells += c.ch;
    }
  }
  bool all_cells = true;
  for (const char ch : cells) all_cells = all_cells && is_cell(ch);
  if (quotes_hold && all_cells && cells.size() == 81) return Expected::kPuzzle;
  if (opens_input && line.size() <= 4096) {
    bool digit = false;
    for (std::size_t i = 0; i < line.size() && !digit; i += c.length) {
      c = character_at(line, i);
      digit = c.ch >= '0' && c.ch <= '9';
    }
    if (!digit) return Expected::kCopy;
  }
  return Expected::kNoPuzzle;
}

// The result line the plain transcription gives for 81 cells.
std::string expected_result(std::string_view cells) {
  Grid puzzle;
  for (std::size_t i = 0; i < 81; ++i) {
    puzzle[i / 9][i % 9] = cells[i] == '.' ? 0 : cells[i] - '0';
  }
  const reference::ScheduleResult result = reference::run_schedule(puzzle);
  std::string text;
  for (const auto& row : result.deterministic) {
    for (const std::int32_t value : row) text += static_cast<char>('0' + value);
  }
  text += ' ';
  if (!result.has_random) return text + "-";
  for (const auto& row : result.random) {
    for (const std::int32_t value : row) text += static_cast<char>('0' + value);
  }
  return text;
}

// The input as the program reads it: UTF-16 with a byte-order mark as UTF-8, its mark as
// UTF-8's; a surrogate out of a pair and an odd last byte as U+FFFD.
std::string as_read(const std::string& input) {
  const auto byte = [&input](std::size_t i) { return static_cast<unsigned char>(input[i]); };
  if (input.size() < 2) return input;
  const bool little = byte(0) == 0xFF && byte(1) == 0xFE;
  const bool big = byte(0) == 0xFE && byte(1) == 0xFF;
  if (!little && !big) return input;
  std::vector<unsigned> units;
  for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
    units.push_back(little ? byte(i) | byte(i + 1) << 8 : byte(i) << 8 | byte(i + 1));
  }
  std::vector<unsigned> codes;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const unsigned unit = units[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      codes.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      codes.push_back(unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
  }
  if (input.size() % 2 != 0) codes.push_back(0xFFFD);
  std::string out;
  for (const unsigned code : codes) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

// A row of a grid printed on nine lines: nine cells, each alone, marked as "[5]", "<5>", "!5!"
// or followed by a prime, parted by blanks, commas or semicolons, in at most 256 bytes. Its cells
// go to `cells`.
bool is_row(std::string_view line, std::string& cells) {
  if (line.size() > 256) return false;
  std::string chars;
  for (std::size_t at = 0; at < line.size();) {
    const Character c = character_at(line, at);
    at += c.length;
    chars += c.ch;
  }
  std::string found;
  for (std::size_t i = 0; i < chars.size();) {
    const char ch = chars[i];
    if (ch == ' ' || ch == ',' || ch == ';') {
      ++i;
    } else if (is_cell(ch)) {
      found += ch;
      i += i + 1 < chars.size() && chars[i + 1] == '\'' ? 2 : 1;
    } else if (i + 2 < chars.size() && is_cell(chars[i + 1]) &&
               ((ch == '[' && chars[i + 2] == ']') || (ch == '<' && chars[i + 2] == '>') ||
                (ch == '!' && chars[i + 2] == '!'))) {
      found += chars[i + 1];
      i += 3;
    } else {
      return false;
    }
  }
  if (found.size() != 9) return false;
  cells = found;
  return true;
}

// A rule drawn between the rows: '-', '+', '=', '|' and ASCII blanks, one of the first three.
bool is_rule(std::string_view line) {
  if (line.size() > 256 || line.find_first_of("-+=") == std::string_view::npos) return false;
  return line.find_first_not_of("-+=| \t\v\f") == std::string_view::npos;
}

// What the output is to hold: a line, and for a record without a puzzle its first line.
struct ExpectedLine {
  std::string text;
  bool no_puzzle = false;
  std::size_t line = 0;  // from 1
};

// The output for the lines: a grid of nine rows is one record, its rule lines (and one right
// before it) skipped, a block of fewer rows one '?' at its first row; any other line as it reads
// alone.
std::vector<ExpectedLine> expected_lines(const std::vector<std::string_view>& in_lines) {
  std::vector<ExpectedLine> expected;
  const auto alone = [&](std::size_t i) {
    std::string_view line = in_lines[i];
    if (i == 0 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    std::string cells;
    switch (expected_kind(line, i == 0, cells)) {
      case Expected::kBlank:
        expected.push_back({"", false, i + 1});
        return;
      case Expected::kCopy:
        expected.push_back({std::string(line), false, i + 1});
        return;
      case Expected::kPuzzle:
        expected.push_back({expected_result(cells), false, i + 1});
        return;
      case Expected::kNoPuzzle:
        expected.push_back({"?", true, i + 1});
        return;
    }
  };
  std::string block;  // the cells of the rows so far
  std::size_t block_start = 0;
  bool after_rows = false;
  bool rule_waits = false;
  std::size_t waiting_rule = 0;
  const auto close = [&] {
    if (rule_waits) alone(waiting_rule);
    rule_waits = false;
    if (!block.empty()) expected.push_back({"?", true, block_start + 1});
    block.clear();
    after_rows = false;
  };
  for (std::size_t i = 0; i < in_lines.size(); ++i) {
    std::string_view line = in_lines[i];
    if (i == 0 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    std::string cells;
    if (is_row(line, cells)) {
      rule_waits = false;
      if (block.empty()) block_start = i;
      block += cells;
      after_rows = true;
      if (block.size() == 81) {
        expected.push_back({expected_result(block), false, block_start + 1});
        block.clear();
      }
    } else if (is_rule(line)) {
      if (after_rows) continue;
      if (rule_waits) alone(waiting_rule);
      rule_waits = true;
      waiting_rule = i;
    } else {
      close();
      alone(i);
    }
  }
  close();
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const Run one = run(input, 1, std::size_t{1} << 17, 1 << 16, 1);
  const Run three = run(input, 3, 64, 5, 7);
  FUZZ_CHECK(three.out == one.out);
  FUZZ_CHECK(three.err == one.err);
  FUZZ_CHECK(three.status == one.status);

  const std::string text = as_read(input);
  const std::vector<std::string_view> in_lines = lines_of(text);
  const std::vector<std::string_view> out_lines = lines_of(one.out);
  FUZZ_CHECK(one.out.empty() || one.out.back() == '\n');
  const std::vector<ExpectedLine> expected = expected_lines(in_lines);
  FUZZ_CHECK(out_lines.size() == expected.size());
  std::size_t message_at = 0;
  // UTF-16 without a mark: a word on it first.
  if (input.size() >= 2 && text == input) {
    const auto first = static_cast<unsigned char>(input[0]);
    const auto second = static_cast<unsigned char>(input[1]);
    if ((first != 0 && first < 0x80 && second == 0) ||
        (first == 0 && second != 0 && second < 0x80)) {
      const std::string word = "sudoku-batch: (standard input): it looks like UTF-16";
      FUZZ_CHECK(one.err.compare(0, word.size(), word) == 0);
      message_at = one.err.find('\n') + 1;
    }
  }
  std::size_t no_puzzle = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    FUZZ_CHECK(out_lines[i] == expected[i].text);
    if (!expected[i].no_puzzle) continue;
    // Its message, in line order, for the first twenty.
    if (++no_puzzle > 20) continue;
    const std::string where = "(standard input):" + std::to_string(expected[i].line) + ": ";
    FUZZ_CHECK(one.err.compare(message_at, where.size(), where) == 0);
    message_at = one.err.find('\n', message_at);
    FUZZ_CHECK(message_at != std::string::npos);
    ++message_at;
  }
  if (no_puzzle > 20) {
    const std::string more = "sudoku-batch: " + std::to_string(no_puzzle - 20) + " more " +
                             (no_puzzle == 21 ? "line" : "lines") +
                             " without a puzzle, not shown\n";
    FUZZ_CHECK(one.err.compare(message_at, more.size(), more) == 0);
    message_at += more.size();
  }
  FUZZ_CHECK(message_at == one.err.size());
  FUZZ_CHECK(one.status == (no_puzzle > 0 ? kBatchNoPuzzle : kBatchSuccess));
  return 0;
}

}  // namespace sudoku
