// Reading the initial matrix. The scan works byte by byte on the input so that it can
// tell an ended input from a bad token and quote the token, in constant memory whatever comes.
// The first token is looked at whole first (up to one byte past 81), since it may be the whole
// matrix in the one-line notation.
#include "console/matrix_input.h"

#include <cstdint>
#include <string_view>

#include "console/texts.h"

namespace {

constexpr int kEof = kEndOfInput;

// How much of a bad token the message quotes; the rest is cut and marked with "...".
constexpr std::size_t kFoundLimit = 32;

// The length of a matrix written as one token.
constexpr std::size_t kOneLineLength = 81;

// Magnitudes beyond this are out of range anyway; saturating keeps the sum from overflowing.
constexpr std::int64_t kSaturated = 1000;

// The whitespace of the classic locale, which formatted extraction skips.
bool is_space(int ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

bool is_digit(int ch) { return ch >= '0' && ch <= '9'; }

// Keeps the first kFoundLimit bytes of a token in a form safe to print.
class FoundText {
 public:
  void add(int ch) {
    ++length_;
    if (length_ > kFoundLimit) return;
    if (ch > 0x20 && ch < 0x7F) {
      text_ += static_cast<char>(ch);
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      text_ += "\\x";
      text_ += kHex[(ch >> 4) & 0xF];
      text_ += kHex[ch & 0xF];
    }
  }
  bool full() const { return length_ > kFoundLimit; }
  std::string take() { return full() ? text_ + "..." : text_; }

 private:
  std::size_t length_ = 0;
  std::string text_;
};

// The input's bytes: first those already taken to look at the first token, then the rest.
class Source {
 public:
  explicit Source(ByteSource& input) : input_(input) {}

  int peek() {
    if (next_ < taken_) return static_cast<unsigned char>(ahead_[next_]);
    return input_.peek();
  }
  // Moves past the current byte and returns the one after it.
  int advance() {
    if (next_ < taken_) {
      ++next_;
      return peek();
    }
    return input_.advance();
  }
  void skip_space() {
    for (int ch = peek(); ch != kEof && is_space(ch); ch = advance()) {
    }
  }
  // Takes the token that starts here into the look-ahead, at most kOneLineLength + 1 bytes,
  // without moving: the next reads still start at its first byte.
  void look_at_token() {
    for (int ch = input_.peek(); ch != kEof && !is_space(ch) && taken_ < sizeof ahead_;
         ch = input_.advance()) {
      ahead_[taken_++] = static_cast<char>(ch);
    }
  }
  // The look-ahead, when it is the whole token.
  std::string_view token() const { return {ahead_ + next_, taken_ - next_}; }
  bool token_is_whole() const { return taken_ < sizeof ahead_; }

 private:
  ByteSource& input_;
  char ahead_[kOneLineLength + 1] = {};
  std::size_t taken_ = 0;
  std::size_t next_ = 0;
};

// A token in the one-line notation: 81 digits and dots, row-major, '0' or '.' for an empty
// cell, that the integer reading cannot take as one cell (it holds a dot, or its value is not
// 0 to 9, which for 81 digits means one of the first 80 is not '0').
bool is_one_line_matrix(std::string_view token) {
  if (token.size() != kOneLineLength) return false;
  bool has_dot = false;
  bool beyond_nine = false;
  for (std::size_t i = 0; i < token.size(); ++i) {
    const char ch = token[i];
    if (ch != '.' && !is_digit(ch)) return false;
    has_dot |= ch == '.';
    beyond_nine |= i + 1 < token.size() && ch != '0';
  }
  return has_dot || beyond_nine;
}

struct CellReading {
  InputFault fault = InputFault::kNone;
  std::int32_t value = 0;
  std::string found;
};

// One value: whitespace skipped, an optional sign, then decimal digits, stopping before the
// first byte that is not a digit, just as extracting an int does.
CellReading read_cell(Source& in) {
  in.skip_space();
  int ch = in.peek();
  CellReading cell;
  if (ch == kEof) {
    cell.fault = InputFault::kEnded;
    return cell;
  }
  FoundText found;
  bool negative = false;
  if (ch == '+' || ch == '-') {
    negative = ch == '-';
    found.add(ch);
    ch = in.advance();
  }
  if (!is_digit(ch)) {
    // Quote the bad token up to the next whitespace, reading no further than the quote needs.
    while (ch != kEof && !is_space(ch) && !found.full()) {
      found.add(ch);
      ch = in.advance();
    }
    cell.fault = InputFault::kNotInteger;
    cell.found = found.take();
    return cell;
  }
  std::int64_t magnitude = 0;
  while (is_digit(ch)) {
    found.add(ch);
    magnitude = magnitude * 10 + (ch - '0');
    if (magnitude > kSaturated) magnitude = kSaturated;
    ch = in.advance();
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < 0 || value > 9) {
    cell.fault = InputFault::kOutOfRange;
    cell.found = found.take();
    return cell;
  }
  cell.value = static_cast<std::int32_t>(value);
  return cell;
}

}  // namespace

MatrixReading read_matrix(ByteSource& in, Grid& grid) {
  MatrixReading reading;
  Source source(in);
  source.skip_space();
  source.look_at_token();
  if (source.token_is_whole() && is_one_line_matrix(source.token())) {
    const std::string_view token = source.token();
    for (int i = 0; i < kUnitSize * kUnitSize; ++i) {
      grid[i / kUnitSize][i % kUnitSize] = token[i] == '.' ? 0 : token[i] - '0';
    }
    return reading;
  }
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const CellReading cell = read_cell(source);
      if (cell.fault != InputFault::kNone) {
        reading.fault = cell.fault;
        reading.row = r + 1;
        reading.column = c + 1;
        reading.found = cell.found;
        return reading;
      }
      grid[r][c] = cell.value;
    }
  }
  return reading;
}

void write_input_error(ByteSink& err, const MatrixReading& reading) {
  std::string message = kInputErrorRowText + std::to_string(reading.row) + kInputErrorColumnText +
                        std::to_string(reading.column) + kInputErrorCellEndText;
  switch (reading.fault) {
    case InputFault::kEnded:
      message += kInputEndedText;
      break;
    case InputFault::kNotInteger:
      message += kFoundOpenQuote + reading.found + kNotIntegerText;
      break;
    case InputFault::kOutOfRange:
      message += kFoundOpenQuote + reading.found + kOutOfRangeText;
      break;
    case InputFault::kNone:
      break;
  }
  write_line(err, message);
}
