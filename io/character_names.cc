// The code points and names of characters that messages name.
#include "io/character_names.h"

#include <cstdio>

namespace sudoku {

namespace {

struct NamedCharacter {
  char32_t code;
  const char* name;
};

// The characters that show nothing where they stand, or reorder what follows: spaces other than
// the blanks that are read, the zero-width and joining characters, the bidirectional controls,
// the invisible operators and fillers, and the byte-order mark away from the start.
constexpr NamedCharacter kInvisible[] = {
    {0x00AD, "SOFT HYPHEN"},
    {0x034F, "COMBINING GRAPHEME JOINER"},
    {0x061C, "ARABIC LETTER MARK"},
    {0x115F, "HANGUL CHOSEONG FILLER"},
    {0x1160, "HANGUL JUNGSEONG FILLER"},
    {0x1680, "OGHAM SPACE MARK"},
    {0x180E, "MONGOLIAN VOWEL SEPARATOR"},
    {0x2000, "EN QUAD"},
    {0x2001, "EM QUAD"},
    {0x2002, "EN SPACE"},
    {0x2003, "EM SPACE"},
    {0x2004, "THREE-PER-EM SPACE"},
    {0x2005, "FOUR-PER-EM SPACE"},
    {0x2006, "SIX-PER-EM SPACE"},
    {0x2007, "FIGURE SPACE"},
    {0x2008, "PUNCTUATION SPACE"},
    {0x2009, "THIN SPACE"},
    {0x200A, "HAIR SPACE"},
    {0x200B, "ZERO WIDTH SPACE"},
    {0x200C, "ZERO WIDTH NON-JOINER"},
    {0x200D, "ZERO WIDTH JOINER"},
    {0x200E, "LEFT-TO-RIGHT MARK"},
    {0x200F, "RIGHT-TO-LEFT MARK"},
    {0x2028, "LINE SEPARATOR"},
    {0x2029, "PARAGRAPH SEPARATOR"},
    {0x202A, "LEFT-TO-RIGHT EMBEDDING"},
    {0x202B, "RIGHT-TO-LEFT EMBEDDING"},
    {0x202C, "POP DIRECTIONAL FORMATTING"},
    {0x202D, "LEFT-TO-RIGHT OVERRIDE"},
    {0x202E, "RIGHT-TO-LEFT OVERRIDE"},
    {0x202F, "NARROW NO-BREAK SPACE"},
    {0x205F, "MEDIUM MATHEMATICAL SPACE"},
    {0x2060, "WORD JOINER"},
    {0x2061, "FUNCTION APPLICATION"},
    {0x2062, "INVISIBLE TIMES"},
    {0x2063, "INVISIBLE SEPARATOR"},
    {0x2064, "INVISIBLE PLUS"},
    {0x2066, "LEFT-TO-RIGHT ISOLATE"},
    {0x2067, "RIGHT-TO-LEFT ISOLATE"},
    {0x2068, "FIRST STRONG ISOLATE"},
    {0x2069, "POP DIRECTIONAL ISOLATE"},
    {0x206A, "INHIBIT SYMMETRIC SWAPPING"},
    {0x206B, "ACTIVATE SYMMETRIC SWAPPING"},
    {0x206C, "INHIBIT ARABIC FORM SHAPING"},
    {0x206D, "ACTIVATE ARABIC FORM SHAPING"},
    {0x206E, "NATIONAL DIGIT SHAPES"},
    {0x206F, "NOMINAL DIGIT SHAPES"},
    {0x3164, "HANGUL FILLER"},
    {0xFEFF, "ZERO WIDTH NO-BREAK SPACE"},
    {0xFFA0, "HALFWIDTH HANGUL FILLER"},
    {0xFFF9, "INTERLINEAR ANNOTATION ANCHOR"},
    {0xFFFA, "INTERLINEAR ANNOTATION SEPARATOR"},
    {0xFFFB, "INTERLINEAR ANNOTATION TERMINATOR"},
};

// Characters without a name here that still show nothing, or only change the one before: the C1
// controls, the variation selectors and the tags. A message gives their code point alone.
bool is_unshown(char32_t code) {
  return (code >= 0x80 && code <= 0x9F) || (code >= 0xFE00 && code <= 0xFE0F) ||
         (code >= 0xE0000 && code <= 0xE007F) || (code >= 0xE0100 && code <= 0xE01EF);
}

}  // namespace

char32_t utf8_code_point(const unsigned char* bytes, std::size_t size) {
  if (size == 0) return 0;
  constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
  char32_t code = bytes[0] & kLeadBits[size > 4 ? 3 : size - 1];
  for (std::size_t i = 1; i < size; ++i) code = (code << 6) | (bytes[i] & 0x3F);
  return code;
}

const char* invisible_name(char32_t code) {
  for (const NamedCharacter& named : kInvisible) {
    if (named.code == code) return named.name;
  }
  return nullptr;
}

std::string escaped_controls(std::string_view text) {
  std::string shown;
  const auto escape = [&shown](unsigned char byte) {
    constexpr char kHex[] = "0123456789ABCDEF";
    shown += "\\x";
    shown += kHex[byte >> 4];
    shown += kHex[byte & 0xF];
  };
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead == '\\') {
      shown += "\\\\";  // so that a typed "\x41" never reads as the escape of a byte
      ++i;
      continue;
    }
    if (lead < 0x20 || lead == 0x7F) {
      escape(lead);
      ++i;
      continue;
    }
    // A UTF-8 sequence of two to four bytes, or a byte left as it is.
    std::size_t size = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 1;
    for (std::size_t k = 1; k < size; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        size = 1;
      }
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data() + i);
    const char32_t code = size > 1 ? utf8_code_point(bytes, size) : 0;
    if (size > 1 && (invisible_name(code) != nullptr || is_unshown(code))) {
      for (std::size_t k = 0; k < size; ++k) escape(bytes[k]);
    } else {
      shown.append(text.substr(i, size));
    }
    i += size;
  }
  return shown;
}

std::string character_words(const unsigned char* bytes, std::size_t size,
                            std::string_view open_quote, std::string_view close_quote) {
  const char32_t code = utf8_code_point(bytes, size);
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
  std::string words = number;
  if (const char* name = invisible_name(code)) {
    words += ' ';
    words += name;
  } else if (!is_unshown(code)) {
    words += ' ';
    words += open_quote;
    words.append(reinterpret_cast<const char*>(bytes), size);
    words += close_quote;
  }
  return words;
}

}  // namespace sudoku
