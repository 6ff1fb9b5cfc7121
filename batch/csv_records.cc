// Following RFC 4180's quotes across line ends.
#include "batch/csv_records.h"

#include <cstring>

#include "batch/line_splitter.h"

namespace sudoku {

QuoteState scan_quotes(std::string_view line, QuoteState at_start) {
  bool quoted = at_start == QuoteState::kQuoted;
  bool started = quoted;    // the field holds more than blanks
  bool quote_seen = false;  // a quote inside a quoted field, which the next byte explains
  for (const char ch : line) {
    if (quote_seen) {
      quote_seen = false;
      if (ch == '"') continue;  // a doubled quote
      quoted = false;
    }
    if (quoted) {
      quote_seen = ch == '"';
      continue;
    }
    if (ch == ',' || ch == ';' || ch == '\t') {
      started = false;
    } else if (ch == '"' && !started) {
      quoted = true;
      started = true;
    } else if (ch != ' ') {
      started = true;
    }
  }
  return quoted && !quote_seen ? QuoteState::kQuoted : QuoteState::kOutside;
}

std::size_t record_boundary(std::string_view bytes) {
  // Input without a quote, the common case, ends outside them wherever it ends.
  if (std::memchr(bytes.data(), '"', bytes.size()) == nullptr) return bytes.size();
  std::size_t boundary = 0;
  std::size_t at = 0;
  QuoteState state = QuoteState::kOutside;
  LineSplitter lines(bytes);
  while (!lines.done()) {
    const SplitLine split = lines.next();
    at += split.line.size() + split.end_length;
    state = scan_quotes(split.line, state);
    if (state == QuoteState::kOutside) boundary = at;
  }
  return boundary;
}

}  // namespace sudoku
