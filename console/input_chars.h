// The input as characters of a program's encoding (GBK or UTF-8), so that a full-width digit,
// stop or space or an ideographic full stop typed by a Chinese input method reads as its ASCII
// twin, and a quoted token is never cut inside a character. A decoder only: what the characters
// mean to the matrix is matrix_input's.
#ifndef SUDOKU_CONSOLE_INPUT_CHARS_H_
#define SUDOKU_CONSOLE_INPUT_CHARS_H_

#include <cstddef>
#include <cstdint>

#include "io/byte_io.h"
#include "io/encoding.h"

namespace sudoku {

// The code of a character that is not ASCII and not one of the full-width forms read as ASCII.
constexpr int kOtherCharacter = 0x100;

struct InputChar {
  // The ASCII byte, or what a full-width form reads as ('0' to '9', '.', ' '), or
  // kOtherCharacter, or kEndOfInput.
  int code = kEndOfInput;
  bool wide = false;  // a full-width form
  bool valid = true;  // false for bytes that are no character of the encoding
  std::uint8_t size = 0;
  unsigned char bytes[4] = {};
};

// The whitespace that separates values: the classic locale's, and the ideographic space.
inline bool is_space(const InputChar& ch) {
  const int c = ch.code;
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool is_digit(const InputChar& ch) { return ch.code >= '0' && ch.code <= '9'; }
inline bool is_end(const InputChar& ch) { return ch.code == kEndOfInput; }

// Decodes the source a character at a time, with a look-ahead of up to kLookAhead characters.
// A UTF-8 byte-order mark at the very start is skipped. Bytes are taken from the source only
// when a character needs them, so that a terminal is never asked for more than a reading needs.
class CharReader {
 public:
  static constexpr std::size_t kLookAhead = 96;

  CharReader(ByteSource& in, TextEncoding encoding) : in_(in), encoding_(encoding) {}

  // The character `ahead` places past the current one (ahead < kLookAhead).
  const InputChar& peek(std::size_t ahead = 0);
  // Moves past the current character, which must not be the end.
  void next();
  // How many characters next() has moved past.
  std::size_t consumed() const { return consumed_; }
  // The encoding the characters are decoded from.
  TextEncoding encoding() const { return encoding_; }
  // The error number of a failed read, or 0.
  int error() const { return in_.error(); }
  // Hands every byte not yet moved past back to the source.
  void give_back();

 private:
  InputChar decode();
  void push(const InputChar& ch);
  // Takes the source's current byte into `ch`.
  void take(InputChar& ch, int byte);

  ByteSource& in_;
  TextEncoding encoding_;
  InputChar ring_[kLookAhead];
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  // Whether the newest decoded character is still the source's current byte, not taken yet.
  bool newest_untaken_ = false;
  bool started_ = false;
  std::size_t consumed_ = 0;
};

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_INPUT_CHARS_H_
