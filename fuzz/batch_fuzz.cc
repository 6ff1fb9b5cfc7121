// Fuzzes the batch program's reading and writing: the fuzzer's bytes are one input file, run
// through the program's own code on one thread and on three, with chunks of two sizes and reads
// of two sizes. Both runs must write the same bytes, one line per input line (ended by LF, CR LF
// or a lone CR): an empty line for a blank one, a copied line for a comment or a header, '?' and
// a message for a line without a puzzle, and for a puzzle in any of its forms what the plain
// transcription of the engine gives. The expectations are read here on their own, character by
// character, not by the program's scanner.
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
  StringSink out;
  StringSink err;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const Run one = run(input, 1, std::size_t{1} << 17, 1 << 16, 1);
  const Run three = run(input, 3, 64, 5, 7);
  FUZZ_CHECK(three.out == one.out);
  FUZZ_CHECK(three.err == one.err);
  FUZZ_CHECK(three.status == one.status);

  const std::vector<std::string_view> in_lines = lines_of(input);
  const std::vector<std::string_view> out_lines = lines_of(one.out);
  FUZZ_CHECK(one.out.empty() || one.out.back() == '\n');
  FUZZ_CHECK(out_lines.size() == in_lines.size());
  std::size_t no_puzzle = 0;
  std::size_t message_at = 0;
  for (std::size_t i = 0; i < in_lines.size(); ++i) {
    std::string_view line = in_lines[i];
    if (i == 0 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    std::string cells;
    switch (expected_kind(line, i == 0, cells)) {
      case Expected::kBlank:
        FUZZ_CHECK(out_lines[i].empty());
        continue;
      case Expected::kCopy:
        FUZZ_CHECK(out_lines[i] == line);
        continue;
      case Expected::kPuzzle:
        FUZZ_CHECK(out_lines[i] == expected_result(cells));
        continue;
      case Expected::kNoPuzzle:
        break;
    }
    FUZZ_CHECK(out_lines[i] == "?");
    ++no_puzzle;
    // Its message, in line order.
    const std::string where = "(standard input):" + std::to_string(i + 1) + ": ";
    FUZZ_CHECK(one.err.compare(message_at, where.size(), where) == 0);
    message_at = one.err.find('\n', message_at);
    FUZZ_CHECK(message_at != std::string::npos);
    ++message_at;
  }
  FUZZ_CHECK(message_at == one.err.size());
  FUZZ_CHECK(one.status == (no_puzzle > 0 ? kBatchNoPuzzle : kBatchSuccess));
  return 0;
}

}  // namespace sudoku
