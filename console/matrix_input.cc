// Reading the initial matrix. The scan works character by character on the input so that it can
// tell an ended input from a bad token and quote the token, in constant memory whatever comes.
// The first token is looked at first (up to the reader's look-ahead), since it may be the whole
// matrix in the one-line notation. Full-width digits read as digits, but a number never mixes
// the two widths, so that every input formatted extraction reads keeps its meaning.
#include "console/matrix_input.h"

#include <cstdint>

#include "console/error_reasons.h"
#include "console/input_chars.h"
#include "console/texts.h"

namespace {

// How much of a bad token the message quotes, in bytes; the rest is cut and marked.
constexpr std::size_t kFoundLimit = 32;

// The length of a matrix written as one token.
constexpr std::size_t kOneLineLength = 81;

// A first token this long, of digits and dots, is taken for a one-line matrix gone wrong.
constexpr std::size_t kOneLineLooking = 20;

// Magnitudes beyond this are out of range anyway; saturating keeps the sum from overflowing.
constexpr std::int64_t kSaturated = 1000;

constexpr std::size_t kCells = std::size_t{kUnitSize} * kUnitSize;

bool is_plain(const InputChar& ch) { return is_digit(ch) || ch.code == '.'; }

// Keeps the first kFoundLimit bytes of a token, whole characters only, in a form safe to print.
class FoundText {
 public:
  void add(const InputChar& ch) {
    if (cut_) return;
    if (bytes_ + ch.size > kFoundLimit) {
      cut_ = true;
      return;
    }
    bytes_ += ch.size;
    const bool c1_control = ch.size == 2 && ch.bytes[0] == 0xC2 && ch.bytes[1] < 0xA0;
    const bool text =
        ch.code < 0x80 ? ch.code > 0x20 && ch.code < 0x7F : ch.valid && !(kUtf8 && c1_control);
    for (std::size_t i = 0; i < ch.size; ++i) {
      if (text) {
        text_ += static_cast<char>(ch.bytes[i]);
      } else {
        constexpr char kHex[] = "0123456789ABCDEF";
        text_ += "\\x";
        text_ += kHex[ch.bytes[i] >> 4];
        text_ += kHex[ch.bytes[i] & 0xF];
      }
    }
  }
  bool full() const { return cut_; }
  std::string take() const { return cut_ ? text_ + kTruncatedText : text_; }

 private:
#if defined(SUDOKU_TEXT_UTF8)
  static constexpr bool kUtf8 = true;
#else
  static constexpr bool kUtf8 = false;
#endif
  std::size_t bytes_ = 0;
  bool cut_ = false;
  std::string text_;
};

// Moves past whitespace and returns how much there was.
std::size_t skip_space(CharReader& in) {
  std::size_t skipped = 0;
  for (; is_space(in.peek()); in.next()) ++skipped;
  return skipped;
}

// The first token as far as the look-ahead shows it.
struct FirstToken {
  std::size_t seen = 0;  // its characters, up to the look-ahead
  bool whole = false;    // whether `seen` is all of it
};

FirstToken look_at_first_token(CharReader& in) {
  FirstToken token;
  while (token.seen + 1 < CharReader::kLookAhead && !is_end(in.peek(token.seen)) &&
         !is_space(in.peek(token.seen))) {
    ++token.seen;
  }
  token.whole = token.seen + 1 < CharReader::kLookAhead;
  return token;
}

// A token in the one-line notation: 81 digits and dots, row-major, '0' or '.' for an empty
// cell, that the integer reading cannot take as one cell (it holds a dot, or its value is not
// 0 to 9, which for 81 digits means one of the first 80 is not '0').
bool is_one_line_matrix(CharReader& in, const FirstToken& token) {
  if (!token.whole || token.seen != kOneLineLength) return false;
  bool has_dot = false;
  bool beyond_nine = false;
  for (std::size_t i = 0; i < kOneLineLength; ++i) {
    const InputChar& ch = in.peek(i);
    if (!is_plain(ch)) return false;
    has_dot |= ch.code == '.';
    beyond_nine |= i + 1 < kOneLineLength && ch.code != '0';
  }
  return has_dot || beyond_nine;
}

struct CellReading {
  InputFault fault = InputFault::kNone;
  std::int32_t value = 0;
  std::string found;
};

CellReading ended(const CharReader& in) {
  CellReading cell;
  cell.fault = in.error() != 0 ? InputFault::kReadFailed : InputFault::kEnded;
  return cell;
}

// One value at the current, non-space character: an optional sign, then decimal digits of one
// width, stopping before the first character that is not such a digit, just as extracting an
// int does.
CellReading read_cell(CharReader& in) {
  InputChar ch = in.peek();
  if (is_end(ch)) return ended(in);
  FoundText found;
  bool negative = false;
  if (ch.code == '+' || ch.code == '-') {
    negative = ch.code == '-';
    found.add(ch);
    in.next();
    ch = in.peek();
  }
  CellReading cell;
  if (!is_digit(ch)) {
    // Quote the bad token up to the next whitespace, reading no further than the quote needs.
    for (; !is_end(ch) && !is_space(ch) && !found.full(); ch = in.peek()) {
      found.add(ch);
      in.next();
    }
    if (is_end(ch) && in.error() != 0) return ended(in);
    cell.fault = InputFault::kNotInteger;
    cell.found = found.take();
    return cell;
  }
  const bool wide = ch.wide;
  std::int64_t magnitude = 0;
  for (; is_digit(ch) && ch.wide == wide; ch = in.peek()) {
    found.add(ch);
    magnitude = magnitude * 10 + (ch.code - '0');
    if (magnitude > kSaturated) magnitude = kSaturated;
    in.next();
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

// Moves to the end of a token that has been plain so far, and returns its length if it is plain
// to its end, or 0.
std::size_t plain_token_length(CharReader& in, std::size_t start) {
  if (!in.plain_since_mark()) return 0;
  while (is_plain(in.peek())) in.next();
  const InputChar& end = in.peek();
  return is_end(end) || is_space(end) ? in.consumed() - start : 0;
}

// A first token of 81 characters that would be a one-line matrix but for one other character
// marking its empty cells (x, *, _, -): that character and where it first is.
struct Placeholder {
  bool found = false;
  std::size_t at = 0;
  InputChar ch;
};

Placeholder find_placeholder(CharReader& in, const FirstToken& token) {
  Placeholder placeholder;
  if (!token.whole || token.seen != kOneLineLength) return {};
  bool has_digit = false;
  for (std::size_t i = 0; i < kOneLineLength; ++i) {
    const InputChar& ch = in.peek(i);
    has_digit |= is_digit(ch);
    if (is_plain(ch)) continue;
    if (!placeholder.found) {
      if (ch.code <= 0x20 || ch.code >= 0x7F) return {};
      placeholder = {true, i, ch};
    } else if (ch.code != placeholder.ch.code) {
      return {};
    }
  }
  return has_digit ? placeholder : Placeholder{};
}

}  // namespace

MatrixReading read_matrix(ByteSource& in, Grid& grid) {
  MatrixReading reading;
  CharReader chars(in);
  skip_space(chars);
  const std::size_t start = chars.consumed();
  chars.mark_plain();
  const FirstToken first = look_at_first_token(chars);
  if (is_one_line_matrix(chars, first)) {
    for (std::size_t i = 0; i < kCells; ++i, chars.next()) {
      const int ch = chars.peek().code;
      grid[i / kUnitSize][i % kUnitSize] = ch == '.' ? 0 : ch - '0';
    }
    chars.give_back();
    return reading;
  }

  // Looked at now, while the whole token is still chars view.
  const Placeholder placeholder = find_placeholder(chars, first);

  bool in_first_token = true;
  std::size_t first_cell_length = 0;
  bool first_cell_plain = false;
  for (std::size_t i = 0; i < kCells; ++i) {
    if (skip_space(chars) > 0) in_first_token = false;
    const CellReading cell = read_cell(chars);
    if (i == 0) {
      first_cell_length = chars.consumed() - start;
      first_cell_plain = chars.plain_since_mark();
    }
    if (cell.fault == InputFault::kNone) {
      grid[i / kUnitSize][i % kUnitSize] = cell.value;
      continue;
    }
    reading.fault = cell.fault;
    reading.row = static_cast<int>(i / kUnitSize) + 1;
    reading.column = static_cast<int>(i % kUnitSize) + 1;
    reading.found = cell.found;
    reading.error_number = chars.error();
    if (cell.fault == InputFault::kReadFailed) return reading;
    if (cell.fault == InputFault::kEnded) {
      // A long first token of digits was one number, and the input ran short after it.
      if (i == 1 && first_cell_length >= kOneLineLooking && first_cell_plain) {
        reading.length = first_cell_length;
      }
      return reading;
    }
    if (!in_first_token) return reading;
    if (placeholder.found) {
      FoundText found;
      found.add(placeholder.ch);
      reading.fault = InputFault::kNotDigitInOneLine;
      reading.row = static_cast<int>(placeholder.at / kUnitSize) + 1;
      reading.column = static_cast<int>(placeholder.at % kUnitSize) + 1;
      reading.found = found.take();
      return reading;
    }
    const std::size_t length = plain_token_length(chars, start);
    if (length >= kOneLineLooking && length != kOneLineLength) {
      reading.fault = InputFault::kOneLineLength;
      reading.length = length;
    }
    return reading;
  }
  chars.give_back();
  return reading;
}

void write_input_error(ByteSink& err, const MatrixReading& reading) {
  std::string message = kInputErrorText;
  const std::string cell = kRowText + std::to_string(reading.row) + kColumnText +
                           std::to_string(reading.column) + kCellEndText;
  const std::string quoted = kFoundOpenQuote + reading.found;
  switch (reading.fault) {
    case InputFault::kEnded:
      message += cell + kInputEndedText;
      if (reading.length > 0) {
        message += kReadAsOneNumberText + std::to_string(reading.length) + kReadAsOneNumberEndText;
      }
      break;
    case InputFault::kNotInteger:
      message += cell + quoted + kNotIntegerText;
      break;
    case InputFault::kOutOfRange:
      message += cell + quoted + kOutOfRangeText;
      break;
    case InputFault::kReadFailed:
      message += kCannotReadText + reason_text(reading.error_number);
      break;
    case InputFault::kOneLineLength:
      message += kOneLineText;
      message += kOneLineLengthText + std::to_string(reading.length) + kCharactersText;
      break;
    case InputFault::kNotDigitInOneLine:
      message += kOneLineText + cell + quoted + kNotDigitText;
      break;
    case InputFault::kNone:
      break;
  }
  write_line(err, message);
}
