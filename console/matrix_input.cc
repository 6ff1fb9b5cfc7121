// Reading the initial matrix. The scan works byte by byte on the stream buffer so that it can
// tell an ended input from a bad token and quote the token, in constant memory whatever comes.
#include "console/matrix_input.h"

#include <cstdint>
#include <streambuf>

#include "console/texts.h"

namespace {

constexpr int kEof = std::char_traits<char>::eof();

// How much of a bad token the message quotes; the rest is cut and marked with "...".
constexpr std::size_t kFoundLimit = 32;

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

struct CellReading {
  InputFault fault = InputFault::kNone;
  std::int32_t value = 0;
  std::string found;
};

// One value: whitespace skipped, an optional sign, then decimal digits, stopping before the
// first byte that is not a digit, just as extracting an int does.
CellReading read_cell(std::streambuf& in) {
  int ch = in.sgetc();
  while (ch != kEof && is_space(ch)) ch = in.snextc();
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
    ch = in.snextc();
  }
  if (!is_digit(ch)) {
    // Quote the bad token up to the next whitespace, reading no further than the quote needs.
    while (ch != kEof && !is_space(ch) && !found.full()) {
      found.add(ch);
      ch = in.snextc();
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
    ch = in.snextc();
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

MatrixReading read_matrix(std::istream& in, Grid& grid) {
  MatrixReading reading;
  std::streambuf* buffer = in.rdbuf();
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      CellReading cell;
      if (buffer == nullptr) {
        cell.fault = InputFault::kEnded;
      } else {
        cell = read_cell(*buffer);
      }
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

void write_input_error(std::ostream& err, const MatrixReading& reading) {
  err << kInputErrorRowText << reading.row << kInputErrorColumnText << reading.column
      << kInputErrorCellEndText;
  switch (reading.fault) {
    case InputFault::kEnded:
      err << kInputEndedText;
      break;
    case InputFault::kNotInteger:
      err << kFoundOpenQuote << reading.found << kNotIntegerText;
      break;
    case InputFault::kOutOfRange:
      err << kFoundOpenQuote << reading.found << kOutOfRangeText;
      break;
    case InputFault::kNone:
      break;
  }
  err << std::endl;
}
