// Fuzzes the whole dialogue: the fuzzer's bytes are standard input, and every run must end in a
// well-formed success or a well-formed refusal. A success must write, byte for byte, what the
// plain transcription of the engine gives for the same matrix through the same printing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/dialogue.h"
#include "console/message_template.h"
#include "console/texts.h"
#include "fuzz/fuzz_check.h"
#include "io/encoding.h"
#include "io/language.h"
#include "reference/reference_engine.h"
#include "reference/reference_output.h"
#include "tests/support/dialogue_run.h"

namespace sudoku {

namespace {

// A character of the input as the GBK build reads it, in ASCII: the full-width digits and stops,
// the ideographic full stop, the ideographic space and the full-width comma, semicolon and
// vertical line as their twins, whitespace as ' ' but for the line end '\n', a sign, a rule
// or a mark as itself, anything else '?'; `width` tells an ASCII digit (1) from a full-width
// one (2), since a number never mixes them.
struct TwinChar {
  char code;
  int width;
};
using Token = std::vector<TwinChar>;

bool is_digit(const TwinChar& ch) { return ch.code >= '0' && ch.code <= '9'; }
bool is_plain(const TwinChar& ch) { return is_digit(ch) || ch.code == '.'; }

// The input's characters, a leading byte-order mark dropped.
std::vector<TwinChar> chars_of(const std::string& input) {
  std::vector<TwinChar> chars;
  std::size_t i = input.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  for (; i < input.size(); ++i) {
    const auto lead = static_cast<unsigned char>(input[i]);
    const auto trail = i + 1 < input.size() ? static_cast<unsigned char>(input[i + 1]) : 0;
    TwinChar ch{'?', 0};
    if (lead >= '0' && lead <= '9') {
      ch = {static_cast<char>(lead), 1};
    } else if (lead == '\n') {
      ch = {'\n', 0};
    } else if (lead != 0 && std::string_view(" \t\v\f\r").find(static_cast<char>(lead)) !=
                                std::string_view::npos) {
      ch = {' ', 0};
    } else if (lead != 0 && std::string_view(".+-=|,;[]<>!'").find(static_cast<char>(lead)) !=
                                std::string_view::npos) {
      ch = {static_cast<char>(lead), 0};
    } else if (lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F) {
      ++i;
      if (lead == 0xA3 && trail >= 0xB0 && trail <= 0xB9) {
        ch = {static_cast<char>('0' + trail - 0xB0), 2};
      } else if ((lead == 0xA3 && trail == 0xAE) || (lead == 0xA1 && trail == 0xA3)) {
        ch = {'.', 0};
      } else if (lead == 0xA1 && trail == 0xA1) {
        ch = {' ', 0};
      } else if (lead == 0xA3 && (trail == 0xAC || trail == 0xBB || trail == 0xFC)) {
        ch = {trail == 0xAC ? ',' : trail == 0xBB ? ';' : '|', 0};
      }
    }
    chars.push_back(ch);
  }
  return chars;
}

bool is_rule(char code) { return code == '-' || code == '+' || code == '=' || code == '|'; }
bool is_blank(char code) { return code == ' ' || code == '\n'; }

// The input's tokens, parted by whitespace, vertical lines, commas, semicolons, the marks around
// one digit and the prime after one, with the lines of only rules and blanks left out, however
// long they are.
std::vector<Token> tokens_of(const std::string& input) {
  const std::vector<TwinChar> chars = chars_of(input);
  const std::size_t n = chars.size();
  std::vector<bool> gap(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    const char code = chars[i].code;
    gap[i] = gap[i] || is_blank(code) || code == '|' || code == ',' || code == ';';
    // A mark around one digit: "[5]", "<5>", "!5!".
    for (const auto& [open, close] :
         {std::pair{'[', ']'}, std::pair{'<', '>'}, std::pair{'!', '!'}}) {
      if (code == open && i + 2 < n && is_digit(chars[i + 1]) && chars[i + 2].code == close) {
        gap[i] = true;
        gap[i + 2] = true;
      }
    }
    // The prime after a digit: "5'".
    if (code == '\'' && i > 0 && is_digit(chars[i - 1])) gap[i] = true;
  }
  bool line_blank = true;
  for (std::size_t i = 0; i < n; ++i) {
    const char code = chars[i].code;
    if (code == '\n') {
      line_blank = true;
      continue;
    }
    if (code == ' ') continue;
    if (line_blank && is_rule(code)) {
      std::size_t end = i;
      while (end < n && chars[end].code != '\n' &&
             (is_rule(chars[end].code) || chars[end].code == ' ')) {
        ++end;
      }
      if (end == n || chars[end].code == '\n') {
        for (std::size_t rule = i; rule < end; ++rule) gap[rule] = true;
        i = end - 1;
        line_blank = false;
        continue;
      }
    }
    line_blank = false;
  }
  std::vector<Token> tokens(1);
  for (std::size_t i = 0; i < n; ++i) {
    if (gap[i]) {
      if (!tokens.back().empty()) tokens.emplace_back();
    } else {
      tokens.back().push_back(chars[i]);
    }
  }
  if (tokens.back().empty()) tokens.pop_back();
  return tokens;
}

// The cells of one token as formatted extraction of an int reads them, a lone dot being an
// empty cell, appended until there are 81. False when the token is refused.
bool extract_cells(const Token& token, std::vector<std::int32_t>& cells, bool& out_of_range) {
  if (token.size() == 1 && token[0].code == '.') {
    cells.push_back(0);
    return true;
  }
  std::size_t i = 0;
  while (i < token.size() && cells.size() < 81) {
    const bool negative = token[i].code == '-';
    if (token[i].code == '+' || negative) ++i;
    if (i == token.size() || !is_digit(token[i])) return false;
    const int width = token[i].width;
    std::int64_t value = 0;
    for (; i < token.size() && is_digit(token[i]) && token[i].width == width; ++i) {
      value = std::min<std::int64_t>(value * 10 + (token[i].code - '0'), 1000);
    }
    if (negative) value = -value;
    if (value < 0 || value > 9) {
      out_of_range = true;
      return false;
    }
    cells.push_back(static_cast<std::int32_t>(value));
  }
  return true;
}

bool all_plain(const Token& token) { return std::all_of(token.begin(), token.end(), is_plain); }

// Whether a refusal at token `k` switches to nine rows: it and every token before it are digits
// and dots shorter than 20, and those before it are nine long.
bool switches_to_rows(const std::vector<Token>& tokens, std::size_t k) {
  if (k >= 9) return false;
  for (std::size_t j = 0; j <= k; ++j) {
    if (!all_plain(tokens[j]) || tokens[j].size() >= 20) return false;
    if (j < k && tokens[j].size() != 9) return false;
  }
  return true;
}

// How far the reader looks at the token after a refused first one.
constexpr std::size_t kCellTokenLooking = 93;

// Whether a refused first token that cannot be a row is followed by a token of one cell (an
// integer 0 to 9 or a lone dot): then the integer reading's message stands.
bool value_meant(const std::vector<Token>& tokens) {
  if (tokens[0].size() == 9 || tokens.size() < 2 || tokens[1].size() >= kCellTokenLooking) {
    return false;
  }
  const Token& next = tokens[1];
  if (next.size() == 1 && next[0].code == '.') return true;
  std::size_t i = next[0].code == '+' || next[0].code == '-' ? 1 : 0;
  if (i == next.size()) return false;
  const int width = next[i].width;
  for (; i < next.size(); ++i) {
    if (!is_digit(next[i]) || next[i].width != width) return false;
    if (i + 1 < next.size() && next[i].code != '0') return false;
  }
  return true;
}

// What a correct reading of the input gives, worked out token by token, independently of the
// dialogue's own reader, which goes character by character.
enum class Form { kValues, kOneLine, kRows };
struct Expected {
  bool read = false;
  Form form = Form::kValues;
  std::int32_t cells[81] = {};
  std::size_t cells_read = 0;  // values form: before the fault
  bool out_of_range = false;
  bool in_long_first_token = false;  // the fault is in a first token of 20 or more
};

Expected expected_reading(const std::vector<Token>& tokens) {
  Expected expected;
  if (!tokens.empty() && tokens[0].size() == 81 && all_plain(tokens[0])) {
    const Token& line = tokens[0];
    const bool one_cell = std::all_of(line.begin(), line.end() - 1,
                                      [](const TwinChar& ch) { return ch.code == '0'; }) &&
                          is_digit(line.back());
    // 81 zeros of one width that the input ends after are the empty puzzle.
    const bool zeros =
        tokens.size() == 1 && std::all_of(line.begin(), line.end(), [&](const TwinChar& ch) {
          return ch.code == '0' && ch.width == line[0].width;
        });
    if (!one_cell || zeros) {
      expected.read = true;
      expected.form = Form::kOneLine;
      for (int i = 0; i < 81; ++i) expected.cells[i] = line[i].code == '.' ? 0 : line[i].code - '0';
      return expected;
    }
  }
  std::vector<std::int32_t> cells;
  for (std::size_t k = 0; k < tokens.size() && cells.size() < 81; ++k) {
    if (extract_cells(tokens[k], cells, expected.out_of_range)) continue;
    if (switches_to_rows(tokens, k) && !(k == 0 && value_meant(tokens))) {
      expected.form = Form::kRows;
      expected.read = tokens.size() >= 9;
      for (std::size_t r = 0; r < 9 && expected.read; ++r) {
        expected.read = tokens[r].size() == 9 && all_plain(tokens[r]);
        for (std::size_t c = 0; c < 9 && expected.read; ++c) {
          expected.cells[r * 9 + c] = tokens[r][c].code == '.' ? 0 : tokens[r][c].code - '0';
        }
      }
      return expected;
    }
    expected.cells_read = cells.size();
    expected.in_long_first_token = k == 0 && tokens[0].size() >= 20;
    return expected;
  }
  expected.cells_read = cells.size();
  expected.read = cells.size() == 81;
  for (std::size_t i = 0; i < cells.size(); ++i) expected.cells[i] = cells[i];
  return expected;
}

// The bytes two templates share at their start: what every message of a kind opens with.
std::string common_start(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return std::string(a.substr(0, n));
}

// A template's bytes before its first mark.
std::string before_marks(std::string_view message) {
  return std::string(message.substr(0, message.find('%')));
}

bool starts_with(const std::string& text, std::string_view start) {
  return text.compare(0, start.size(), start) == 0;
}

// Checks nine grid lines from `pos`: nine values 0 to 9, each followed by a space.
void check_grid_lines(const std::string& out, std::size_t& pos, std::int32_t (&grid)[81]) {
  for (int r = 0; r < 9; ++r) {
    FUZZ_CHECK(pos + 19 <= out.size());
    for (std::size_t c = 0; c < 9; ++c) {
      const char digit = out[pos + 2 * c];
      FUZZ_CHECK(digit >= '0' && digit <= '9');
      FUZZ_CHECK(out[pos + 2 * c + 1] == ' ');
      grid[r * 9 + static_cast<int>(c)] = digit - '0';
    }
    FUZZ_CHECK(out[pos + 18] == '\n');
    pos += 19;
  }
}

void check_line(const std::string& out, std::size_t& pos, std::string_view text) {
  FUZZ_CHECK(out.compare(pos, text.size() + 1, std::string(text) + "\n") == 0);
  pos += text.size() + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const DialogueRun run = run_dialogue_on(input);
  const int status = run.status;
  const std::string& out = run.out;
  // UTF-16 with a byte-order mark reads as the text it stands for, which the unit tests hold;
  // here it only ends as a run ends.
  if (size >= 2 && ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == 0xFE && data[1] == 0xFF))) {
    FUZZ_CHECK(status == 0 || status == kExitBadInput);
    return 0;
  }
  // A hint may follow a message, on a line of its own: "提示：" in GBK.
  std::string err = run.err;
  const std::string hint = "\n\xCC\xE1\xCA\xBE\xA3\xBA";
  const std::size_t hint_at = err.find(hint);
  if (status == kExitBadInput && hint_at != std::string::npos) err.resize(hint_at + 1);

  const Expected expected = expected_reading(tokens_of(input));
  // The runner's dialogue speaks as `sudoku` does, in GBK.
  const Texts& texts = texts_for(TextEncoding::kGbk, Language::kChinese);

  if (status == kExitBadInput) {
    FUZZ_CHECK(!expected.read);
    FUZZ_CHECK(out == std::string(texts.prompt) + "\n");
    FUZZ_CHECK(err.find('\n') == err.size() - 1);
    if (expected.form == Form::kRows) {
      FUZZ_CHECK(starts_with(
          err, before_marks(common_start(texts.row_length_message, texts.rows_ended_message))));
      return 0;
    }
    // A first token taken for a one-line matrix gone wrong gets a message of its own; every
    // other fault names the cell where the reading stopped.
    if (expected.in_long_first_token &&
        starts_with(
            err, common_start(texts.one_line_length_message, texts.one_line_not_digit_message))) {
      return 0;
    }
    TemplateFields cell;
    cell.row = static_cast<int>(expected.cells_read / 9 + 1);
    cell.column = static_cast<int>(expected.cells_read % 9 + 1);
    FUZZ_CHECK(starts_with(
        err, fill_template(common_start(texts.ended_message, texts.not_integer_message), cell)));
    if (expected.out_of_range) {
      const std::string range(texts.out_of_range_message);
      const std::string after_token = range.substr(range.find("%T") + 2) + "\n";
      FUZZ_CHECK(err.size() >= after_token.size() &&
                 err.compare(err.size() - after_token.size(), after_token.size(), after_token) ==
                     0);
    }
    return 0;
  }

  FUZZ_CHECK(status == kExitSuccess);
  FUZZ_CHECK(expected.read);
  Grid puzzle;
  for (int i = 0; i < 81; ++i) puzzle[i / 9][i % 9] = expected.cells[i];
  // Givens that repeat a digit are warned about in one line; nothing else goes to stderr.
  if (reference::has_repeated_digit(puzzle)) {
    FUZZ_CHECK(err.find('\n') == err.size() - 1);
    FUZZ_CHECK(starts_with(err, before_marks(texts.repeated_in_row_warning)));
  } else {
    FUZZ_CHECK(err.empty());
  }
  const std::int32_t* givens = expected.cells;
  FUZZ_CHECK(out == reference::dialogue_output(puzzle));
  std::size_t pos = 0;
  check_line(out, pos, texts.prompt);
  check_line(out, pos, "");
  check_line(out, pos, texts.deterministic_heading);
  std::int32_t deterministic[81];
  check_grid_lines(out, pos, deterministic);
  check_line(out, pos, "");
  for (int i = 0; i < 81; ++i) {
    if (givens[i] != 0) FUZZ_CHECK(deterministic[i] == givens[i]);
  }
  if (pos == out.size()) return 0;
  check_line(out, pos, texts.random_heading);
  std::int32_t random[81];
  check_grid_lines(out, pos, random);
  check_line(out, pos, "");
  FUZZ_CHECK(pos == out.size());
  Grid random_grid;
  for (int i = 0; i < 81; ++i) random_grid[i / 9][i % 9] = random[i];
  FUZZ_CHECK(!reference::has_repeated_digit(random_grid));
  return 0;
}

}  // namespace sudoku
