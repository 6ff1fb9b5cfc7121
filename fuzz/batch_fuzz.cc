// Fuzzes the batch program's reading and writing: the fuzzer's bytes are one input file, run
// through the program's own code on one thread and on three, with chunks of two sizes. Both runs
// must write the same bytes, one line per input line: a copied line for an empty line or a
// comment, '?' and a message for a line without a puzzle, and for a puzzle what the plain
// transcription of the engine gives.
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

namespace {

struct Run {
  int status;
  std::string out;
  std::string err;
};

Run run(const std::string& input, unsigned jobs, std::size_t chunk_bytes, std::size_t piece) {
  StringOpener opener;
  opener.files["-"] = input;
  opener.piece = piece;
  BatchOptions options;
  options.jobs = jobs;
  options.chunk_bytes = chunk_bytes;
  StringSink out;
  StringSink err;
  const int status = run_batch(options, opener, out, err);
  return {status, out.text, err.text};
}

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

bool is_blank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f'; }

// The result line the plain transcription gives for a line's first token, or "" when the token
// is no puzzle.
std::string expected_result(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && is_blank(line[start])) ++start;
  std::size_t end = start;
  while (end < line.size() && !is_blank(line[end])) ++end;
  const std::string_view token = line.substr(start, end - start);
  if (token.size() != 81) return "";
  Grid puzzle;
  for (std::size_t i = 0; i < 81; ++i) {
    const char ch = token[i];
    if (ch != '.' && (ch < '0' || ch > '9')) return "";
    puzzle[i / 9][i % 9] = ch == '.' ? 0 : ch - '0';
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
  const Run one = run(input, 1, std::size_t{1} << 17, 1 << 16);
  const Run three = run(input, 3, 64, 5);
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
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') {
      FUZZ_CHECK(out_lines[i] == line);
      continue;
    }
    const std::string result = expected_result(line);
    if (!result.empty()) {
      FUZZ_CHECK(out_lines[i] == result);
      continue;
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
