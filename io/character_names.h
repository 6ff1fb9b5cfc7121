// Naming a character that a reader refuses, so that a message says what was typed: its code
// point, and for a character that shows nothing or turns the text around it (a zero-width,
// bidirectional or other format character, an unusual space) its Unicode name instead of the
// character itself, which a message must never print raw.
#ifndef SUDOKU_IO_CHARACTER_NAMES_H_
#define SUDOKU_IO_CHARACTER_NAMES_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace sudoku {

// The code point of the valid UTF-8 sequence of `size` bytes at `bytes`.
char32_t utf8_code_point(const unsigned char* bytes, std::size_t size);

// The Unicode name of a character that shows nothing or reorders the text around it, or nullptr
// for another.
const char* invisible_name(char32_t code);

// "U+200B ZERO WIDTH SPACE" for such a character; for another, its code point and the character
// between the quotes given: "U+4E94 “五”"; for a control or another character that shows
// nothing, without a name here (a variation selector, a tag), its code point alone.
std::string character_words(const unsigned char* bytes, std::size_t size,
                            std::string_view open_quote, std::string_view close_quote);

// `text` with every control byte and, in UTF-8, every control and every character that shows
// nothing or turns the text around written as \xNN, so that a name or an argument repeated in
// a message cannot hide or reorder what follows; other bytes stay as they are.
std::string escaped_controls(std::string_view text);

}  // namespace sudoku

#endif  // SUDOKU_IO_CHARACTER_NAMES_H_
