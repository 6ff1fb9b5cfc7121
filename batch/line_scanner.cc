// Classifying a line of the batch program's input, piece by piece, a whole UTF-8 character at a
// time: ASCII, the full-width digits, the full-width and ideographic stops for an empty cell, the
// ideographic and no-break spaces and the vertical lines as blanks, and the full-width comma and
// semicolon as separators. The characters go to the puzzle's field, which is the first token of
// the line unless --field names another, with RFC 4180's quotes taken off; and, by default, to
// the reading of the whole line as 81 cells parted by commas.
#include "batch/line_scanner.h"

#include <array>
#include <cstdio>

#include "engine/grid_line.h"
#include "io/character_names.h"
#include "io/full_width.h"

namespace sudoku {

namespace {

bool is_ascii_blank(unsigned char byte) {
  return byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f';
}

// A byte as it can be shown in an ASCII message; a backslash is doubled, so that it never reads
// as the start of an escape.
std::string escaped_byte(int byte) {
  std::string text;
  if (byte == '\\') {
    text += "\\\\";
  } else if (byte > 0x20 && byte < 0x7F && byte != '\'') {
    text += static_cast<char>(byte);
  } else {
    constexpr char kHex[] = "0123456789ABCDEF";
    text += "\\x";
    text += kHex[byte >> 4];
    text += kHex[byte & 0xF];
  }
  return text;
}

// How many bytes a UTF-8 character that starts with `lead` has, and the range of its second
// byte; 0 for a byte that starts none.
std::uint8_t utf8_size(unsigned char lead, unsigned char& low, unsigned char& high) {
  low = 0x80;
  high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;  // no surrogates
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool is_ascii(const unsigned char* bytes, std::uint8_t size, char ascii) {
  return size == 1 && bytes[0] == static_cast<unsigned char>(ascii);
}

// The bytes that part the fields of a line: for the first token, the commas and semicolons that
// end it; for --field, tabs too.
bool parts_fields(const unsigned char* bytes, std::uint8_t size, std::size_t field) {
  return is_ascii(bytes, size, ',') || is_ascii(bytes, size, ';') ||
         (field != kFirstToken && is_ascii(bytes, size, '\t'));
}

char ascii_lower(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool same_name(std::string_view field, std::string_view name) {
  while (!field.empty() && is_ascii_blank(static_cast<unsigned char>(field.front())))
    field.remove_prefix(1);
  while (!field.empty() && is_ascii_blank(static_cast<unsigned char>(field.back())))
    field.remove_suffix(1);
  if (field.size() != name.size()) return false;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (ascii_lower(field[i]) != ascii_lower(name[i])) return false;
  }
  return true;
}

// The bad character of a problem, quoted, or named when it shows nothing.
void append_character(const LineProblem& problem, std::string& text) {
  if (problem.size == 1) {
    text += '\'';
    text += escaped_byte(problem.bytes[0]);
    text += '\'';
  } else {
    text += character_words(problem.bytes, problem.size, "'", "'");
  }
}

// "the puzzle" for 0, else "field N".
void append_field(std::uint64_t field, std::string& text) {
  text += field == 0 ? "the puzzle" : "field " + std::to_string(field);
}

}  // namespace

void append_problem_message(std::string_view display_name, const LineProblem& problem,
                            std::string& text) {
  text += display_name;
  text += ':';
  text += std::to_string(problem.line_number);
  text += ": ";
  switch (problem.kind) {
    case LineProblem::Kind::kNoToken:
      text += "no puzzle on the line";
      break;
    case LineProblem::Kind::kBadCharacter: {
      // Formatted from one literal, which the binary holds whole: a short literal appended
      // alone is copied in eight-byte pieces, and "characte" then reads as a misspelling to
      // the package's spelling check.
      char position[64];
      std::snprintf(position, sizeof position, "character %llu of the puzzle, ",
                    static_cast<unsigned long long>(problem.count));
      text += position;
      append_character(problem, text);
      text += ", is not a digit or '.'";
      break;
    }
    case LineProblem::Kind::kUnclosedQuote:
      text += "the quote that opens ";
      append_field(problem.count, text);
      text += " is not closed";
      break;
    case LineProblem::Kind::kAfterQuote:
      append_character(problem, text);
      text += " follows the closing quote of ";
      append_field(problem.count, text);
      break;
    case LineProblem::Kind::kWrongLength:
      text += "the puzzle has ";
      text += std::to_string(problem.count);
      text += problem.count == 1 ? " character" : " characters";
      text += ", not 81";
      break;
    case LineProblem::Kind::kShortGrid:
      text += "the grid has ";
      text += std::to_string(problem.count);
      text += problem.count == 1 ? " row" : " rows";
      text += ", not 9";
      break;
  }
  text += '\n';
}

bool LineScanner::done() const {
  if (state_ == State::kComment) return true;
  const std::size_t wanted = field_ == kFirstToken ? 1 : field_;
  const bool token_over = state_ == State::kAfterToken || current_field_ > wanted;
  const bool list_open = field_ == kFirstToken && list_.possible;
  return token_over && !list_open && (!opens_input_ || digit_seen_);
}

void LineScanner::feed(std::string_view bytes) {
  for (const char ch : bytes) {
    if (done()) break;
    ++bytes_;
    decode(static_cast<unsigned char>(ch));
  }
}

void LineScanner::finish() {
  flush_held();
  if (quote_ == Quote::kOpen && state_ != State::kAfterToken && state_ != State::kComment) {
    quote_problem(LineProblem::Kind::kUnclosedQuote, LineChar());
  }
}

void LineScanner::decode(unsigned char byte) {
  if (held_count_ > 0) {
    if (byte >= next_low_ && byte <= next_high_) {
      held_[held_count_++] = byte;
      next_low_ = 0x80;
      next_high_ = 0xBF;
      if (held_count_ < held_size_) return;
      LineChar ch;
      ch.size = held_count_;
      for (std::size_t i = 0; i < held_count_; ++i) ch.bytes[i] = held_[i];
      held_count_ = 0;
      const int twin = full_width_twin(TextEncoding::kUtf8, ch.bytes, ch.size);
      if (twin >= '0' && twin <= '9') {
        digit_seen_ = true;
        ch.reads_as = twin - '0';
      } else if (twin == '.') {
        ch.reads_as = 0;
      } else if (twin == ' ' || twin == '|') {
        ch.reads_as = kBlankCharacter;
      } else if (twin == ',' || twin == ';') {
        ch.reads_as = kSeparator;
      }
      handle(ch);
      return;
    }
    // The held bytes are no character; this byte starts anew.
    flush_held();
  }
  LineChar ch;
  ch.size = 1;
  ch.bytes[0] = byte;
  if (byte < 0x80) {
    if (kCellValues[byte] >= 0) {
      digit_seen_ = digit_seen_ || byte != '.';
      ch.reads_as = kCellValues[byte];
    } else if (is_ascii_blank(byte) || byte == '|') {
      ch.reads_as = kBlankCharacter;
    } else if (byte == ',' || byte == ';') {
      ch.reads_as = kSeparator;
    }
    handle(ch);
    return;
  }
  held_size_ = utf8_size(byte, next_low_, next_high_);
  if (held_size_ == 0) {
    handle(ch);
    return;
  }
  held_[0] = byte;
  held_count_ = 1;
}

void LineScanner::flush_held() {
  const std::uint8_t held = held_count_;
  held_count_ = 0;
  for (std::size_t i = 0; i < held; ++i) {
    LineChar ch;
    ch.size = 1;
    ch.bytes[0] = held_[i];
    handle(ch);
  }
}

void LineScanner::handle(const LineChar& ch) {
  if (state_ == State::kComment) return;
  if (line_blank_) {
    if (ch.reads_as == kBlankCharacter) return;
    line_blank_ = false;
    if (is_ascii(ch.bytes, ch.size, '#') && bytes_ <= kLongestCopyDecision) {
      state_ = State::kComment;
      return;
    }
  }
  if (field_ == kFirstToken) note_list(ch);
  // Past the puzzle's field, or after a fault in the quotes, nothing more changes the reading.
  if (state_ == State::kAfterToken) return;
  const std::size_t wanted = field_ == kFirstToken ? 1 : field_;
  const bool is_quote = is_ascii(ch.bytes, ch.size, '"');
  // A field that opens with a quote runs to its closing quote; inside, the separators and blanks
  // are text, and a doubled quote is one quote.
  if (quote_ == Quote::kOpen) {
    if (is_quote) {
      quote_ = Quote::kQuoteSeen;
    } else if (current_field_ == wanted) {
      take_quoted(ch);
    }
    return;
  }
  if (quote_ == Quote::kQuoteSeen) {
    if (is_quote) {
      quote_ = Quote::kOpen;
      if (current_field_ == wanted) take_quoted(ch);
      return;
    }
    quote_ = Quote::kClosed;
    held_blanks_ = 0;  // blanks before the closing quote are no part of the field
  }
  if (parts_fields(ch.bytes, ch.size, field_)) {
    end_field(ch);
    return;
  }
  if (quote_ == Quote::kClosed) {
    // After the closing quote, blanks until the field ends, and nothing else.
    if (ch.reads_as != kBlankCharacter) {
      quote_problem(LineProblem::Kind::kAfterQuote, ch);
    } else if (field_ == kFirstToken) {
      state_ = State::kAfterToken;
    }
    return;
  }
  if (is_quote && !field_started_) {
    field_started_ = true;
    quote_ = Quote::kOpen;
    return;
  }
  if (ch.reads_as != kBlankCharacter) field_started_ = true;
  if (current_field_ == wanted) take(ch);
}

void LineScanner::end_field(const LineChar& ch) {
  const bool leaving = current_field_ == (field_ == kFirstToken ? 1 : field_);
  ++current_field_;
  field_started_ = false;
  quote_ = Quote::kNone;
  if (!leaving) return;
  if (field_ == kFirstToken) {
    take(ch);
  } else {
    state_ = State::kAfterToken;
  }
}

void LineScanner::note_list(const LineChar& ch) {
  if (!list_.possible) return;
  if (ch.reads_as >= 0) {
    if (list_.after_cell || list_.cells == kCellCount) {
      list_.possible = false;
      return;
    }
    list_.puzzle[list_.cells / kUnitSize][list_.cells % kUnitSize] = ch.reads_as;
    ++list_.cells;
    list_.after_cell = true;
  } else if (ch.reads_as == kSeparator) {
    list_.possible = list_.after_cell;
    list_.after_cell = false;
  } else if (ch.reads_as != kBlankCharacter) {
    list_.possible = false;
  }
}

void LineScanner::take(const LineChar& ch) {
  switch (state_) {
    case State::kLeading:
      if (ch.reads_as == kBlankCharacter) return;
      state_ = State::kToken;
      if (ch.reads_as == kSeparator) {
        state_ = State::kAfterToken;
        return;
      }
      break;
    case State::kToken:
      if (ch.reads_as == kBlankCharacter || ch.reads_as == kSeparator) {
        state_ = State::kAfterToken;
        return;
      }
      break;
    case State::kAfterToken:
    case State::kComment:
      return;
  }
  add_to_token(ch);
}

// Text inside quotes: the blanks at its two ends are trimmed, as outside them.
void LineScanner::take_quoted(const LineChar& ch) {
  if (ch.reads_as == kBlankCharacter) {
    if (state_ == State::kLeading) return;
    if (held_blanks_++ == 0) first_held_blank_ = ch;
    return;
  }
  state_ = State::kToken;
  if (held_blanks_ > 0) {
    add_to_token(first_held_blank_);
    token_length_ += held_blanks_ - 1;  // the first blank is already the bad character
    held_blanks_ = 0;
  }
  add_to_token(ch);
}

void LineScanner::quote_problem(LineProblem::Kind kind, const LineChar& ch) {
  quote_fault_ = true;
  quote_fault_kind_ = kind;
  quote_fault_field_ = field_ == kFirstToken || current_field_ == field_ ? 0 : current_field_;
  quote_fault_char_ = ch;
  state_ = State::kAfterToken;
}

void LineScanner::add_to_token(const LineChar& ch) {
  ++token_length_;
  if (ch.reads_as < 0) {
    if (!bad_found_) {
      bad_found_ = true;
      bad_ = ch;
      bad_at_ = token_length_;
    }
  } else if (token_length_ <= kCellCount) {
    const std::size_t cell = token_length_ - 1;
    puzzle_[cell / kUnitSize][cell % kUnitSize] = ch.reads_as;
  }
}

bool LineScanner::is_cell_list() const {
  return field_ == kFirstToken && state_ != State::kComment && list_.possible &&
         list_.cells == kCellCount && list_.after_cell;
}

bool LineScanner::may_be_copied() const {
  if (state_ == State::kComment) return true;
  if (bytes_ > kLongestCopyDecision) return false;
  return line_blank_ || (opens_input_ && !digit_seen_);
}

LineKind LineScanner::kind() const {
  if (state_ == State::kComment) return LineKind::kCopy;
  if (line_blank_) return LineKind::kBlank;
  if (is_cell_list()) return LineKind::kPuzzle;
  if (token_length_ == kCellCount && !bad_found_ && !quote_fault_) return LineKind::kPuzzle;
  if (opens_input_ && !digit_seen_ && bytes_ <= kLongestCopyDecision) return LineKind::kCopy;
  return LineKind::kNoPuzzle;
}

LineProblem LineScanner::problem(std::uint64_t line_number) const {
  LineProblem problem;
  problem.line_number = line_number;
  if (quote_fault_) {
    problem.kind = quote_fault_kind_;
    problem.count = quote_fault_field_;
    problem.size = quote_fault_char_.size;
    for (std::size_t i = 0; i < quote_fault_char_.size; ++i) {
      problem.bytes[i] = quote_fault_char_.bytes[i];
    }
  } else if (token_length_ == 0) {
    problem.kind = LineProblem::Kind::kNoToken;
  } else if (bad_found_) {
    problem.kind = LineProblem::Kind::kBadCharacter;
    problem.count = bad_at_;
    problem.size = bad_.size;
    for (std::size_t i = 0; i < bad_.size; ++i) problem.bytes[i] = bad_.bytes[i];
  } else {
    problem.kind = LineProblem::Kind::kWrongLength;
    problem.count = token_length_;
  }
  return problem;
}

bool scan_plain_puzzle(std::string_view line, Grid& puzzle) {
  std::size_t start = 0;
  while (start < line.size() && is_ascii_blank(static_cast<unsigned char>(line[start]))) ++start;
  if (line.size() - start < kCellCount) return false;
  if (line.size() - start > kCellCount) {
    const auto next = static_cast<unsigned char>(line[start + kCellCount]);
    if (!is_ascii_blank(next) && next != ',' && next != ';') return false;
  }
  return read_grid_line(line.data() + start, puzzle);
}

std::size_t find_named_field(std::string_view header, std::string_view name) {
  // The fields are quoted as the puzzle's: one that opens with a quote runs to its closing
  // quote, a doubled quote inside is one, and a field with more after its closing quote than
  // blanks names nothing.
  std::size_t number = 1;
  std::string field;
  bool started = false;  // the field holds more than blanks
  bool quoted = false;
  bool closed = false;
  bool spoiled = false;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const char ch = header[i];
    if (quoted) {
      if (ch != '"') {
        field += ch;
      } else if (i + 1 < header.size() && header[i + 1] == '"') {
        field += ch;
        ++i;
      } else {
        quoted = false;
        closed = true;
      }
    } else if (ch == ',' || ch == ';' || ch == '\t') {
      if (!spoiled && same_name(field, name)) return number;
      field.clear();
      started = closed = spoiled = false;
      ++number;
    } else if (ch == '"' && !started) {
      started = quoted = true;
      field.clear();
    } else if (closed) {
      spoiled = spoiled || !is_ascii_blank(static_cast<unsigned char>(ch));
    } else {
      started = started || !is_ascii_blank(static_cast<unsigned char>(ch));
      field += ch;
    }
  }
  return !spoiled && !quoted && same_name(field, name) ? number : 0;
}

}  // namespace sudoku
