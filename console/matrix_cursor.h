// The cursor that the forms of the matrix read through: the characters, what the reader has moved
// past, and which characters part the cells, the blanks and the decoration of a printed grid that
// reads as one. Generic over the byte source, which the cursor's character reader decodes.
#ifndef SUDOKU_CONSOLE_MATRIX_CURSOR_H_
#define SUDOKU_CONSOLE_MATRIX_CURSOR_H_

#include <cstddef>
#include <cstdint>

#include "console/found_text.h"
#include "console/input_chars.h"
#include "io/encoding.h"

namespace sudoku::matrix_internal {

// Digits and dots, of either width: what the one-line and nine-row forms are written in.
inline bool is_plain(const InputChar& ch) { return is_digit(ch) || ch.code == '.'; }
inline std::int32_t plain_value(const InputChar& ch) { return ch.code == '.' ? 0 : ch.code - '0'; }

// What the rules of a printed grid are drawn with: a line of only these and blanks is skipped.
inline bool is_rule(const InputChar& ch) {
  return ch.code == '-' || ch.code == '+' || ch.code == '=' || ch.code == '|';
}

// In UTF-8, a character that is no part of any form (not ASCII, and not a full-width form or a
// blank that reads as one): a message names it by its code point. GBK's other characters are
// all visible text, quoted as they stand.
inline bool is_stray(const InputChar& ch, TextEncoding encoding) {
  return encoding == TextEncoding::kUtf8 && ch.valid && ch.code == kOtherCharacter;
}

// The characters, and whether everything moved past since the first token began was digits and
// dots: what the messages about a one-line matrix gone wrong need to know. It also tells which
// characters part the cells: the blanks, and the decoration that reads as one.
template <typename Source>
struct Cursor {
  CharReader<Source> chars;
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

template <typename Source>
const InputChar& peek(Cursor<Source>& in, std::size_t ahead = 0) {
  return peek_char(in.chars, ahead);
}

// Moves past a character that parts tokens.
template <typename Source>
void advance_gap(Cursor<Source>& in) {
  const InputChar& ch = peek_char(in.chars);
  in.before_previous = in.previous;
  in.previous = ch.code;
  if (ch.code == '\n') {
    in.line_blank = true;
    in.in_rule = false;
  } else if (!is_space(ch)) {
    in.line_blank = false;
  }
  next_char(in.chars);
}

// Moves past a character of a token.
template <typename Source>
void advance_token(Cursor<Source>& in) {
  in.plain = in.plain && is_plain(peek_char(in.chars));
  advance_gap(in);
}

// The code of the character `back` places before the one `ahead` places past the current one.
template <typename Source>
int code_before(Cursor<Source>& in, std::size_t ahead, std::size_t back) {
  if (ahead >= back) return peek(in, ahead - back).code;
  return back - ahead == 1 ? in.previous : in.before_previous;
}

// Whether the character `ahead` places past the current one opens a mark around one digit
// ("[5]", "<5>", "!5!"), or closes one.
template <typename Source>
bool opens_mark(Cursor<Source>& in, std::size_t ahead, int close) {
  return ahead + 2 < kLookAhead && is_digit(peek(in, ahead + 1)) &&
         peek(in, ahead + 2).code == close;
}
template <typename Source>
bool closes_mark(Cursor<Source>& in, std::size_t ahead, int open) {
  const int digit = code_before(in, ahead, 1);
  return digit >= '0' && digit <= '9' && code_before(in, ahead, 2) == open;
}

// Whether the character `ahead` places past the current one parts cells: a blank, a vertical
// line, a comma or a semicolon, a mark around one digit, or the prime after a digit ("5'").
template <typename Source>
bool gap(Cursor<Source>& in, std::size_t ahead) {
  const InputChar& ch = peek(in, ahead);
  if (is_space(ch)) return true;
  switch (ch.code) {
    case '|':
    case ',':
    case ';':
      return true;
    case '[':
      return opens_mark(in, ahead, ']');
    case ']':
      return closes_mark(in, ahead, '[');
    case '<':
      return opens_mark(in, ahead, '>');
    case '>':
      return closes_mark(in, ahead, '<');
    case '!':
      return opens_mark(in, ahead, '!') || closes_mark(in, ahead, '!');
    case '\'': {
      const int digit = code_before(in, ahead, 1);
      return digit >= '0' && digit <= '9';
    }
    default:
      return false;
  }
}

template <typename Source>
bool ends_token(Cursor<Source>& in, std::size_t ahead = 0) {
  return is_end(peek(in, ahead)) || gap(in, ahead);
}

template <typename Source>
bool stray_at(Cursor<Source>& in, std::size_t ahead = 0) {
  return is_stray(peek(in, ahead), in.chars.encoding);
}

// A character met in a token, and where in the token it was first met.
struct Placeholder {
  bool found = false;
  std::size_t at = 0;
  InputChar ch;
};

// Whether the line at the reader holds only rules and blanks, as far as the look-ahead shows it;
// `whole` tells whether the look-ahead reached the line's end.
template <typename Source>
bool rule_line_ahead(Cursor<Source>& in, bool& whole) {
  whole = false;
  for (std::size_t i = 0; i < kLookAhead; ++i) {
    const InputChar& ch = peek(in, i);
    if (is_end(ch) || ch.code == '\n') {
      whole = true;
      return true;
    }
    if (!is_rule(ch) && !is_space(ch)) return false;
  }
  return true;
}

// Whether the token at the reader holds only rules, as far as the look-ahead shows it.
template <typename Source>
bool rules_to_token_end(Cursor<Source>& in) {
  for (std::size_t i = 0; i < kLookAhead; ++i) {
    if (ends_token(in, i)) return true;
    if (!is_rule(peek(in, i))) return false;
  }
  return true;
}

// Moves past whitespace, the decoration that reads as whitespace and lines of rules, and returns
// how much there was. Each line is looked ahead on once, at its first rule, so that reading
// stays linear however long the rules are.
template <typename Source>
std::size_t skip_space(Cursor<Source>& in) {
  std::size_t skipped = 0;
  for (;; ++skipped) {
    if (in.rule_refused) return skipped;
    const InputChar& ch = peek(in);
    bool whole = true;
    if (is_rule(ch) && !in.in_rule && in.line_blank && rule_line_ahead(in, whole)) {
      in.in_rule = true;
      in.rule_unsure = !whole;
      in.rule_token_done = false;
      in.rule_token_length = 0;
      in.rule_token = FoundText{};
    }
    if (is_rule(ch) && in.in_rule) {
      if (in.rule_unsure && !in.rule_token_done) {
        if (gap(in, 0)) {
          in.rule_token_done = in.rule_token_length > 0;
        } else {
          // A first token with more than rules in it ("+9") makes the line no line of rules;
          // only vertical lines and blanks, which part cells anyway, have been moved past.
          if (in.rule_token_length == 0 && !rules_to_token_end(in)) {
            in.in_rule = false;
            break;
          }
          add_found(in.rule_token, ch, in.chars.encoding);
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
      if (!gap(in, 0)) break;
    }
    advance_gap(in);
  }
  return skipped;
}

// The token at the reader, as far as `limit` characters of look-ahead show it.
struct TokenShape {
  std::size_t seen = 0;  // its characters, up to the limit
  bool whole = false;    // whether `seen` is all of it
  bool plain = true;     // whether those seen are all digits and dots
};

template <typename Source>
TokenShape look_at_token(Cursor<Source>& in, std::size_t limit) {
  TokenShape token;
  for (; token.seen < limit && !ends_token(in, token.seen); ++token.seen) {
    token.plain = token.plain && is_plain(peek(in, token.seen));
  }
  token.whole = token.seen < limit;
  return token;
}

}  // namespace sudoku::matrix_internal

#endif  // SUDOKU_CONSOLE_MATRIX_CURSOR_H_
