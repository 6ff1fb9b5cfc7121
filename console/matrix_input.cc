// Reading the initial matrix. The scan works character by character on the input so that it can
// tell an ended input from a bad token and quote the token, in constant memory whatever comes.
// The first tokens are classified as they come, before they are read as values: a first token of
// 81 digits and dots is the whole matrix in one line, and the values switch to nine rows at the
// first token they refuse, when that token and every one before it look like rows. Full-width
// digits read as digits, but a number never mixes the two widths, so that every input formatted
// extraction reads keeps its meaning. The decoration of a pasted or printed grid reads as blanks:
// lines of rules, vertical lines, commas and semicolons between cells, and the marks that
// sudoku-explain puts on a digit ("[5]", "<5>", "!5!", "5'"); formatted extraction refuses all
// of them.
#include "console/matrix_input.h"

#include <cstdint>
#include <string_view>

#include "console/input_chars.h"
#include "console/message_template.h"
#include "console/texts.h"
#include "io/character_names.h"
#include "io/error_words.h"

namespace sudoku {

namespace {

// How much of a bad token the message quotes, in bytes; the rest is cut and marked.
constexpr std::size_t kFoundLimit = 32;

// A first token this long, of digits and dots, is taken for a one-line matrix gone wrong; a
// shorter one may be a row.
constexpr std::size_t kOneLineLooking = 20;

// How far the reader looks at the token after a refused first one, to see whether it is a cell.
constexpr std::size_t kCellTokenLooking = 93;

// The length of a row written as one token.
constexpr std::size_t kRowLength = kUnitSize;

// Magnitudes beyond this are out of range anyway; saturating keeps the sum from overflowing.
constexpr std::int64_t kSaturated = 1000;

// Digits and dots, of either width: what the one-line and nine-row forms are written in.
bool is_plain(const InputChar& ch) { return is_digit(ch) || ch.code == '.'; }
std::int32_t plain_value(const InputChar& ch) { return ch.code == '.' ? 0 : ch.code - '0'; }

// What the rules of a printed grid are drawn with: a line of only these and blanks is skipped.
bool is_rule(const InputChar& ch) {
  return ch.code == '-' || ch.code == '+' || ch.code == '=' || ch.code == '|';
}

// In UTF-8, a character that is no part of any form (not ASCII, and not a full-width form or a
// blank that reads as one): a message names it by its code point. GBK's other characters are
// all visible text, quoted as they stand.
bool is_stray(const InputChar& ch, TextEncoding encoding) {
  return encoding == TextEncoding::kUtf8 && ch.valid && ch.code == kOtherCharacter;
}

bool is_hex_digit(unsigned char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'F') ||
         (byte >= 'a' && byte <= 'f');
}

// Keeps the first kFoundLimit bytes of a token, whole characters only, in a form safe to print:
// a backslash as \\, control bytes and bytes that are no character as \xNN, in UTF-8 the C1
// controls and the characters that show nothing or turn the text around too. A hex digit after an
// escape is set off by a space, which no token holds, so that "\x81 0" is the byte 81 and then a 0.
class FoundText {
 public:
  void add(const InputChar& ch, TextEncoding encoding) {
    if (cut_) return;
    if (bytes_ + ch.size > kFoundLimit) {
      cut_ = true;
      return;
    }
    bytes_ += ch.size;
    const bool utf8 = encoding == TextEncoding::kUtf8;
    const bool c1_control = utf8 && ch.size == 2 && ch.bytes[0] == 0xC2 && ch.bytes[1] < 0xA0;
    const bool invisible =
        utf8 && ch.valid && ch.size > 1 && invisible_name(utf8_code_point(ch.bytes, ch.size));
    const bool text =
        ch.code < 0x80 ? ch.code > 0x20 && ch.code < 0x7F : ch.valid && !c1_control && !invisible;
    if (text && escaped_ && is_hex_digit(ch.bytes[0])) text_ += ' ';
    escaped_ = !text;
    for (std::size_t i = 0; i < ch.size; ++i) {
      if (text && ch.size == 1 && ch.code == '\\') {
        text_ += "\\\\";  // a typed backslash, never the start of an escape
      } else if (text) {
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
  // Into the reading's `found` and `found_cut`.
  void put(MatrixReading& reading) const {
    reading.found = text_;
    reading.found_cut = cut_;
  }

 private:
  std::size_t bytes_ = 0;
  bool cut_ = false;
  bool escaped_ = false;  // whether the last character was written as escapes
  std::string text_;
};

// The characters, and whether everything moved past since the first token began was digits and
// dots: what the messages about a one-line matrix gone wrong need to know. It also tells which
// characters part the cells: the blanks, and the decoration that reads as one.
struct Cursor {
  Cursor(ByteSource& in, TextEncoding encoding) : chars(in, encoding) {}
  const InputChar& peek(std::size_t ahead = 0) { return chars.peek(ahead); }
  // Moves past a character of a token.
  void next() {
    plain = plain && is_plain(chars.peek());
    move();
  }
  // Moves past a character that parts tokens.
  void move() {
    const InputChar& ch = chars.peek();
    before_previous = previous;
    previous = ch.code;
    if (ch.code == '\n') {
      line_blank = true;
      in_rule = false;
    } else if (!is_space(ch)) {
      line_blank = false;
    }
    chars.next();
  }
  // The code of the character `back` places before the one `ahead` places past the current one.
  int code_before(std::size_t ahead, std::size_t back) {
    if (ahead >= back) return peek(ahead - back).code;
    return back - ahead == 1 ? previous : before_previous;
  }
  // Whether the character `ahead` places past the current one opens a mark around one digit
  // ("[5]", "<5>", "!5!"), or closes one.
  bool opens_mark(std::size_t ahead, int close) {
    return ahead + 2 < CharReader::kLookAhead && is_digit(peek(ahead + 1)) &&
           peek(ahead + 2).code == close;
  }
  bool closes_mark(std::size_t ahead, int open) {
    const int digit = code_before(ahead, 1);
    return digit >= '0' && digit <= '9' && code_before(ahead, 2) == open;
  }
  // Whether the character `ahead` places past the current one parts cells: a blank, a vertical
  // line, a comma or a semicolon, a mark around one digit, or the prime after a digit ("5'").
  bool gap(std::size_t ahead) {
    const InputChar& ch = peek(ahead);
    if (is_space(ch)) return true;
    switch (ch.code) {
      case '|':
      case ',':
      case ';':
        return true;
      case '[':
        return opens_mark(ahead, ']');
      case ']':
        return closes_mark(ahead, '[');
      case '<':
        return opens_mark(ahead, '>');
      case '>':
        return closes_mark(ahead, '<');
      case '!':
        return opens_mark(ahead, '!') || closes_mark(ahead, '!');
      case '\'': {
        const int digit = code_before(ahead, 1);
        return digit >= '0' && digit <= '9';
      }
      default:
        return false;
    }
  }
  bool ends_token(std::size_t ahead = 0) { return is_end(peek(ahead)) || gap(ahead); }
  bool stray(std::size_t ahead = 0) { return is_stray(peek(ahead), chars.encoding()); }

  CharReader chars;
  bool plain = true;
  int previous = kEndOfInput;  // the codes of the last two characters moved past
  int before_previous = kEndOfInput;
  bool line_blank = true;  // nothing but blanks moved past since the line began
  bool in_rule = false;    // in a line of rules
  // A line of rules longer than the look-ahead is taken for one until another character shows
  // on it. Its first token is kept as far as a message quotes it, so that the line is refused
  // as a shorter one is, once that character shows.
  bool rule_unsure = false;
  bool rule_refused = false;  // such a character showed: the reading stops at a fault
  bool rule_token_done = false;
  std::size_t rule_token_length = 0;
  FoundText rule_token;
};

// Whether the line at the reader holds only rules and blanks, as far as the look-ahead shows it;
// `whole` tells whether the look-ahead reached the line's end.
bool rule_line_ahead(Cursor& in, bool& whole) {
  whole = false;
  for (std::size_t i = 0; i < CharReader::kLookAhead; ++i) {
    const InputChar& ch = in.peek(i);
    if (is_end(ch) || ch.code == '\n') {
      whole = true;
      return true;
    }
    if (!is_rule(ch) && !is_space(ch)) return false;
  }
  return true;
}

// Whether the token at the reader holds only rules, as far as the look-ahead shows it.
bool rules_to_token_end(Cursor& in) {
  for (std::size_t i = 0; i < CharReader::kLookAhead; ++i) {
    if (in.ends_token(i)) return true;
    if (!is_rule(in.peek(i))) return false;
  }
  return true;
}

// Moves past whitespace, the decoration that reads as whitespace and lines of rules, and returns
// how much there was. Each line is looked ahead on once, at its first rule, so that reading
// stays linear however long the rules are.
std::size_t skip_space(Cursor& in) {
  std::size_t skipped = 0;
  for (;; ++skipped) {
    if (in.rule_refused) return skipped;
    const InputChar& ch = in.peek();
    bool whole = true;
    if (is_rule(ch) && !in.in_rule && in.line_blank && rule_line_ahead(in, whole)) {
      in.in_rule = true;
      in.rule_unsure = !whole;
      in.rule_token_done = false;
      in.rule_token_length = 0;
      in.rule_token = FoundText();
    }
    if (is_rule(ch) && in.in_rule) {
      if (in.rule_unsure && !in.rule_token_done) {
        if (in.gap(0)) {
          in.rule_token_done = in.rule_token_length > 0;
        } else {
          // A first token with more than rules in it ("+9") makes the line no line of rules;
          // only vertical lines and blanks, which part cells anyway, have been moved past.
          if (in.rule_token_length == 0 && !rules_to_token_end(in)) {
            in.in_rule = false;
            break;
          }
          in.rule_token.add(ch, in.chars.encoding());
          ++in.rule_token_length;
        }
      }
    } else {
      if (!is_space(ch)) {
        // Vertical lines and blanks alone before it part cells, as on any other line.
        if (in.in_rule && in.rule_unsure && !is_end(ch) && in.rule_token_length > 0) {
          in.rule_refused = true;
          return skipped;
        }
        in.in_rule = false;
      }
      if (in.rule_unsure && in.rule_token_length > 0) in.rule_token_done = true;
      if (!in.gap(0)) break;
    }
    in.move();
  }
  return skipped;
}

// The token at the reader, as far as `limit` characters of look-ahead show it.
struct TokenShape {
  std::size_t seen = 0;  // its characters, up to the limit
  bool whole = false;    // whether `seen` is all of it
  bool plain = true;     // whether those seen are all digits and dots
};

TokenShape look_at_token(Cursor& in, std::size_t limit) {
  TokenShape token;
  for (; token.seen < limit && !in.ends_token(token.seen); ++token.seen) {
    token.plain = token.plain && is_plain(in.peek(token.seen));
  }
  token.whole = token.seen < limit;
  return token;
}

// A token in the one-line notation: 81 digits and dots, row-major, '0' or '.' for an empty
// cell, that the integer reading cannot take as one cell (it holds a dot, or its value is not
// 0 to 9, which for 81 digits means one of the first 80 is not '0').
bool is_one_line_matrix(Cursor& in, const TokenShape& token) {
  if (!token.whole || token.seen != kCellCount || !token.plain) return false;
  bool has_dot = false;
  bool beyond_nine = false;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const InputChar& ch = in.peek(i);
    has_dot = has_dot || ch.code == '.';
    beyond_nine = beyond_nine || (i + 1 < kCellCount && ch.code != '0');
  }
  return has_dot || beyond_nine;
}

void read_one_line(Cursor& in, Grid& grid) {
  for (std::size_t i = 0; i < kCellCount; ++i, in.next()) {
    grid[i / kUnitSize][i % kUnitSize] = plain_value(in.peek());
  }
}

// A first token of 81 characters that would be a one-line matrix but for one other character
// marking its empty cells (x, *, _, -): that character and where it first is.
struct Placeholder {
  bool found = false;
  std::size_t at = 0;
  InputChar ch;
};

Placeholder find_placeholder(Cursor& in, const TokenShape& token) {
  Placeholder placeholder;
  if (!token.whole || token.seen != kCellCount) return {};
  bool has_digit = false;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const InputChar& ch = in.peek(i);
    has_digit = has_digit || is_digit(ch);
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

struct CellReading {
  InputFault fault = InputFault::kNone;
  std::int32_t value = 0;
  bool has_sign = false;
  FoundText found;
  bool has_stray = false;  // a character of no form among those the reading moved past
  InputChar stray;
};

CellReading ended(const Cursor& in) {
  CellReading cell;
  cell.fault = in.chars.error() != 0 ? InputFault::kReadFailed : InputFault::kEnded;
  return cell;
}

// One value at the current, non-space character: an optional sign, then decimal digits of one
// width, stopping before the first character that is not such a digit, just as extracting an
// int does; or, at the start of a token, a lone dot for an empty cell.
CellReading read_cell(Cursor& in, bool token_start) {
  InputChar ch = in.peek();
  if (is_end(ch)) return ended(in);
  CellReading cell;
  if (token_start && ch.code == '.' && in.ends_token(1)) {
    in.next();
    return cell;
  }
  bool negative = false;
  if (ch.code == '+' || ch.code == '-') {
    negative = ch.code == '-';
    cell.has_sign = true;
    cell.found.add(ch, in.chars.encoding());
    in.next();
    ch = in.peek();
  }
  if (!is_digit(ch)) {
    // Quote the bad token up to the next whitespace, reading no further than the quote needs.
    for (; !in.ends_token() && !cell.found.full(); ch = in.peek()) {
      if (!cell.has_stray && in.stray()) {
        cell.has_stray = true;
        cell.stray = ch;
      }
      cell.found.add(ch, in.chars.encoding());
      in.next();
    }
    if (is_end(ch) && in.chars.error() != 0) return ended(in);
    cell.fault = InputFault::kNotInteger;
    return cell;
  }
  const bool wide = ch.wide;
  std::int64_t magnitude = 0;
  for (; is_digit(ch) && ch.wide == wide; ch = in.peek()) {
    cell.found.add(ch, in.chars.encoding());
    magnitude = magnitude * 10 + (ch.code - '0');
    if (magnitude > kSaturated) magnitude = kSaturated;
    in.next();
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < 0 || value > 9) {
    cell.fault = InputFault::kOutOfRange;
    return cell;
  }
  cell.value = static_cast<std::int32_t>(value);
  return cell;
}

// The first tokens, while they may still be the rows of the nine-row form: the values switch to
// that form at the first token they refuse, when that token and every one before it hold only
// digits and dots and are shorter than a one-line matrix gone wrong, and every one before it is
// nine long.
struct RowTokens {
  bool possible = true;
  int count = 0;                   // the tokens noted, the current one included
  std::size_t current_length = 0;  // the characters of the current token
  Grid rows{};                     // the tokens nine long, as rows
};

// At the start of a token: notes it, or rules the nine-row form out.
void note_token(Cursor& in, RowTokens& tokens) {
  if (!tokens.possible) return;
  if ((tokens.count > 0 && tokens.current_length != kRowLength) || tokens.count == kUnitSize) {
    tokens.possible = false;
    return;
  }
  const TokenShape token = look_at_token(in, kOneLineLooking);
  if (!token.whole || !token.plain) {
    tokens.possible = false;
    return;
  }
  tokens.current_length = token.seen;
  if (token.seen == kRowLength) {
    for (std::size_t c = 0; c < kRowLength; ++c)
      tokens.rows[tokens.count][c] = plain_value(in.peek(c));
  }
  ++tokens.count;
}

MatrixReading row_fault(InputFault fault, int row) {
  MatrixReading reading;
  reading.fault = fault;
  reading.form = MatrixForm::kNineRows;
  reading.row = row + 1;
  return reading;
}

// One row of the nine-row form: the next token, nine digits and dots.
MatrixReading read_row(Cursor& in, int row, std::array<std::int32_t, kUnitSize>& cells) {
  skip_space(in);
  if (in.rule_refused) {
    // The first token of a line of rules with more on it, as a row.
    if (in.rule_token_length != kRowLength) {
      MatrixReading reading = row_fault(InputFault::kRowLength, row);
      reading.length = in.rule_token_length;
      return reading;
    }
    MatrixReading reading = row_fault(InputFault::kNotDigitInRow, row);
    reading.column = 1;
    in.rule_token.put(reading);
    reading.found.resize(1);
    reading.found_cut = false;
    return reading;
  }
  std::size_t length = 0;
  Placeholder other;
  Placeholder stray;
  for (; !in.ends_token(); in.next(), ++length) {
    const InputChar& ch = in.peek();
    if (!stray.found && in.stray()) stray = {true, length, ch};
    if (length >= kRowLength) continue;
    if (is_plain(ch)) {
      cells[length] = plain_value(ch);
    } else if (!other.found) {
      other = {true, length, ch};
    }
  }
  // A row cut short by a failed read is the failure's fault, not the row's.
  if (length != kRowLength && in.chars.error() != 0) {
    MatrixReading reading = row_fault(InputFault::kReadFailed, row);
    reading.error_number = in.chars.error();
    return reading;
  }
  if (length == 0) {
    MatrixReading reading = row_fault(InputFault::kRowsEnded, row);
    reading.length = static_cast<std::size_t>(row);
    return reading;
  }
  if (stray.found) {
    MatrixReading reading = row_fault(InputFault::kStrayCharacter, row);
    reading.column = static_cast<int>(stray.at) + 1;
    reading.found.assign(reinterpret_cast<const char*>(stray.ch.bytes), stray.ch.size);
    return reading;
  }
  if (length != kRowLength) {
    MatrixReading reading = row_fault(InputFault::kRowLength, row);
    reading.length = length;
    return reading;
  }
  if (other.found) {
    MatrixReading reading = row_fault(InputFault::kNotDigitInRow, row);
    reading.column = static_cast<int>(other.at) + 1;
    FoundText found;
    found.add(other.ch, in.chars.encoding());
    found.put(reading);
    return reading;
  }
  return {};
}

// The nine-row form, taken at a refused token: the tokens noted before it are rows, it is one
// too, and the rest are read as rows.
MatrixReading read_rows(Cursor& in, const RowTokens& tokens, Grid& grid) {
  while (!in.ends_token()) in.next();
  const int refused = tokens.count - 1;
  if (tokens.current_length != kRowLength) {
    MatrixReading reading = row_fault(InputFault::kRowLength, refused);
    reading.length = tokens.current_length;
    return reading;
  }
  for (int r = 0; r <= refused; ++r) grid[r] = tokens.rows[r];
  for (int r = refused + 1; r < kUnitSize; ++r) {
    MatrixReading reading = read_row(in, r, grid[r]);
    if (reading.fault != InputFault::kNone) return reading;
  }
  MatrixReading reading;
  reading.form = MatrixForm::kNineRows;
  return reading;
}

// Moves to the end of a first token that has been plain so far, and returns its length if it is
// plain to its end, or 0.
std::size_t plain_token_length(Cursor& in, std::size_t start) {
  if (!in.plain) return 0;
  while (is_plain(in.peek())) in.next();
  return in.ends_token() ? in.chars.consumed() - start : 0;
}

// What the diagnoses of a fault in the first token need: where it starts, another placeholder
// than 0 and dots (looked for while the whole token is in view), and its first cell.
struct FirstToken {
  std::size_t start = 0;
  Placeholder placeholder;
  std::size_t first_cell_length = 0;
  bool first_cell_plain = false;
};

MatrixReading cell_fault(const CellReading& cell, std::size_t i, const Cursor& in) {
  MatrixReading reading;
  reading.fault = cell.fault;
  reading.row = static_cast<int>(i / kUnitSize) + 1;
  reading.column = static_cast<int>(i % kUnitSize) + 1;
  cell.found.put(reading);
  reading.error_number = in.chars.error();
  return reading;
}

// A line of rules with more on it, met where cell `i` is read: its first token is refused as
// that cell, as read_cell refuses it when the look-ahead shows the whole line.
MatrixReading rule_refusal(std::size_t i, const Cursor& in) {
  CellReading cell;
  cell.fault = InputFault::kNotInteger;
  cell.found = in.rule_token;
  return cell_fault(cell, i, in);
}

// The input ended before cell `i`: noted when a long first token of digits was one number and
// left the input short.
MatrixReading input_ended(const CellReading& cell, std::size_t i, const Cursor& in,
                          const FirstToken& first) {
  MatrixReading reading = cell_fault(cell, i, in);
  if (cell.fault == InputFault::kEnded && i == 1 && first.first_cell_length >= kOneLineLooking &&
      first.first_cell_plain) {
    reading.length = first.first_cell_length;
  }
  return reading;
}

// The first character of no form in the token at fault: among those the refused reading moved
// past, or in the rest of the token as far as the look-ahead shows it.
bool find_stray(Cursor& in, const CellReading& cell, InputChar& stray) {
  if (cell.has_stray) {
    stray = cell.stray;
    return true;
  }
  for (std::size_t i = 0; i < CharReader::kLookAhead - 2 && !in.ends_token(i); ++i) {
    if (in.stray(i)) {
      stray = in.peek(i);
      return true;
    }
  }
  return false;
}

// Moves past the token at the reader and what parts it from the next, and returns whether that
// next token reads as one cell, an integer 0 to 9 or a lone dot, as far as the look-ahead shows
// it: then a refused first token was meant as a value, not as a row.
bool next_token_is_cell(Cursor& in) {
  while (!in.ends_token()) in.next();
  skip_space(in);
  if (in.rule_refused) return false;
  const TokenShape token = look_at_token(in, kCellTokenLooking);
  if (!token.whole || token.seen == 0) return false;
  if (token.seen == 1 && in.peek().code == '.') return true;
  std::size_t i = in.peek().code == '+' || in.peek().code == '-' ? 1 : 0;
  if (i == token.seen) return false;
  const bool wide = in.peek(i).wide;
  for (; i < token.seen; ++i) {
    const InputChar& ch = in.peek(i);
    if (!is_digit(ch) || ch.wide != wide || (i + 1 < token.seen && ch.code != '0')) return false;
  }
  return true;
}

// A token refused within the first token: a one-line matrix gone wrong, when that token is one
// of 20 or more characters that marks its empty cells with another character or is plain but
// not 81 long; else the refusal as it stands.
MatrixReading diagnose_first_token(Cursor& in, const FirstToken& first, MatrixReading refusal) {
  if (first.placeholder.found) {
    MatrixReading reading;
    reading.fault = InputFault::kNotDigitInOneLine;
    reading.form = MatrixForm::kOneLine;
    reading.row = static_cast<int>(first.placeholder.at / kUnitSize) + 1;
    reading.column = static_cast<int>(first.placeholder.at % kUnitSize) + 1;
    FoundText found;
    found.add(first.placeholder.ch, in.chars.encoding());
    found.put(reading);
    return reading;
  }
  const std::size_t length = plain_token_length(in, first.start);
  if (length < kOneLineLooking || length == kCellCount) return refusal;
  MatrixReading reading;
  reading.fault = InputFault::kOneLineLength;
  reading.form = MatrixForm::kOneLine;
  reading.length = length;
  return reading;
}

// The 81 values, or the nine rows the first of them turn out to be; `shape` is the first token
// as far as the look-ahead shows it.
MatrixReading read_values(Cursor& in, const TokenShape& shape, Grid& grid) {
  // A token of 81 zeros that the input ends after is the empty puzzle, as sudoku-batch reads it;
  // with more values after it, it is one value, as formatted extraction reads it.
  const bool zeros_token = shape.whole && shape.seen == kCellCount && shape.plain;
  FirstToken first;
  first.start = in.chars.consumed();
  first.placeholder = find_placeholder(in, shape);
  in.plain = true;
  RowTokens tokens;
  bool in_first_token = true;
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const bool token_start = i == 0 || skip_space(in) > 0;
    if (in.rule_refused) return rule_refusal(i, in);
    if (token_start) note_token(in, tokens);
    in_first_token = in_first_token && (i == 0 || !token_start);
    const CellReading cell = read_cell(in, token_start);
    if (i == 0) {
      first.first_cell_length = in.chars.consumed() - first.start;
      first.first_cell_plain = !cell.has_sign;
    }
    switch (cell.fault) {
      case InputFault::kNone:
        grid[i / kUnitSize][i % kUnitSize] = cell.value;
        continue;
      case InputFault::kEnded:
        if (i == 1 && zeros_token && first.first_cell_length == kCellCount && grid[0][0] == 0) {
          grid = Grid{};
          MatrixReading reading;
          reading.form = MatrixForm::kOneLine;
          return reading;
        }
        return input_ended(cell, i, in, first);
      case InputFault::kReadFailed:
        return input_ended(cell, i, in, first);
      default:
        break;
    }
    InputChar stray;
    if (find_stray(in, cell, stray)) {
      CellReading at_stray;
      at_stray.fault = InputFault::kStrayCharacter;
      MatrixReading reading = cell_fault(at_stray, i, in);
      reading.found.assign(reinterpret_cast<const char*>(stray.bytes), stray.size);
      return reading;
    }
    // A refused first token that cannot be a row, followed by a cell, is a value gone wrong.
    const bool value_meant = tokens.possible && tokens.count == 1 &&
                             tokens.current_length != kRowLength && next_token_is_cell(in);
    if (value_meant) return cell_fault(cell, i, in);
    if (tokens.possible) return read_rows(in, tokens, grid);
    const MatrixReading refusal = cell_fault(cell, i, in);
    return in_first_token ? diagnose_first_token(in, first, refusal) : refusal;
  }
  return {};
}

}  // namespace

MatrixReading read_matrix(ByteSource& in, TextEncoding encoding, Grid& grid) {
  Cursor cursor(in, encoding);
  skip_space(cursor);
  const TokenShape first = look_at_token(cursor, CharReader::kLookAhead - 1);
  MatrixReading reading;
  if (cursor.rule_refused) {
    reading = rule_refusal(0, cursor);
  } else if (is_one_line_matrix(cursor, first)) {
    read_one_line(cursor, grid);
    reading.form = MatrixForm::kOneLine;
  } else {
    reading = read_values(cursor, first, grid);
  }
  if (reading.fault == InputFault::kNone) cursor.chars.give_back();
  return reading;
}

std::string input_error_message(const MatrixReading& reading, TextEncoding encoding,
                                Language language) {
  const Texts& texts = texts_for(encoding, language);
  std::string text = reading.found;
  if (reading.found_cut) text += texts.truncated_text;
  std::string_view message;
  switch (reading.fault) {
    case InputFault::kEnded:
      message = reading.length > 0 ? texts.ended_after_one_number_message : texts.ended_message;
      break;
    case InputFault::kNotInteger:
      message = texts.not_integer_message;
      break;
    case InputFault::kOutOfRange:
      message = texts.out_of_range_message;
      break;
    case InputFault::kReadFailed:
      message = texts.cannot_read_message;
      text = error_words(reading.error_number, language, encoding);
      break;
    case InputFault::kOneLineLength:
      message = texts.one_line_length_message;
      break;
    case InputFault::kNotDigitInOneLine:
      message = texts.one_line_not_digit_message;
      break;
    case InputFault::kRowLength:
      message = texts.row_length_message;
      break;
    case InputFault::kNotDigitInRow:
      message = texts.row_not_digit_message;
      break;
    case InputFault::kRowsEnded:
      message = texts.rows_ended_message;
      break;
    case InputFault::kStrayCharacter: {
      const bool english = language == Language::kEnglish;
      text = character_words(reinterpret_cast<const unsigned char*>(reading.found.data()),
                             reading.found.size(), english ? "\"" : "\xE2\x80\x9C",
                             english ? "\"" : "\xE2\x80\x9D");
      message = texts.stray_character_message;
      break;
    }
    case InputFault::kNone:
      break;
  }
  return fill_template(message, {reading.row, reading.column, reading.length, text});
}

void write_input_error(ByteSink& err, const MatrixReading& reading, TextEncoding encoding,
                       Language language) {
  write_line(err, input_error_message(reading, encoding, language));
}

}  // namespace sudoku
