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

// How many continuation bytes follow a lead byte in `encoding`, and the range of the first one;
// 0 for a byte that cannot start a sequence.
int continuation_bytes(TextEncoding encoding, int lead, int& low, int& high);
// Whether `byte` continues a sequence whose next byte lies in `low` to `high`.
bool is_trail(int byte, int low, int high);
// Reads a whole character that is a full-width form as its ASCII twin.
void classify(InputChar& ch, TextEncoding encoding);

// The look-ahead of the reader, in characters.
constexpr std::size_t kLookAhead = 96;
// The ring that holds it: a power of two, so that a place in it is a mask, not a division.
constexpr std::size_t kRingSize = 128;
static_assert(kRingSize >= kLookAhead && (kRingSize & (kRingSize - 1)) == 0);

// Decodes the byte source `Source` a character at a time, with a look-ahead of up to kLookAhead
// characters. A UTF-8 byte-order mark at the very start is skipped. Bytes are taken from the
// source only when a character needs them, so that a terminal is never asked for more than a
// reading needs.
template <typename Source>
struct CharReader {
  Source* in = nullptr;
  TextEncoding encoding = TextEncoding::kGbk;
  InputChar ring[kRingSize];
  std::size_t first = 0;
  std::size_t count = 0;
  // Whether the newest decoded character is still the source's current byte, not taken yet.
  bool newest_untaken = false;
  bool started = false;
  std::size_t consumed = 0;  // how many characters next_char has moved past
};

// Takes the source's current byte into `ch`.
template <typename Source>
void take_byte(CharReader<Source>& reader, InputChar& ch, int byte) {
  ch.bytes[ch.size++] = static_cast<unsigned char>(byte);
  advance(*reader.in);
}

template <typename Source>
InputChar decode_char(CharReader<Source>& reader) {
  InputChar ch;
  const int lead = peek(*reader.in);
  if (lead == kEndOfInput) return ch;
  ch.size = 1;
  ch.bytes[0] = static_cast<unsigned char>(lead);
  if (lead < 0x80) {
    ch.code = lead;  // left in the source until the reader moves past it
    return ch;
  }
  ch.size = 0;
  ch.code = kOtherCharacter;
  take_byte(reader, ch, lead);
  int low = 0;
  int high = 0;
  const int wanted = continuation_bytes(reader.encoding, lead, low, high);
  for (int i = 0; i < wanted; ++i) {
    const int byte = peek(*reader.in);
    if (byte == kEndOfInput || !is_trail(byte, low, high)) {
      ch.valid = false;  // the bytes so far are no character; `byte` starts the next one
      return ch;
    }
    take_byte(reader, ch, byte);
    low = 0x80;
    high = 0xBF;
  }
  ch.valid = wanted > 0;
  if (ch.valid) classify(ch, reader.encoding);
  return ch;
}

template <typename Source>
void push_char(CharReader<Source>& reader, const InputChar& ch) {
  reader.ring[(reader.first + reader.count) % kRingSize] = ch;
  ++reader.count;
  reader.newest_untaken = ch.size == 1 && ch.code < 0x80;
}

// The first character, past a byte-order mark.
template <typename Source>
void start_chars(CharReader<Source>& reader) {
  reader.started = true;
  InputChar first = decode_char(reader);
  // In GBK the mark's first two bytes read as one character and the third is left.
  if (reader.encoding == TextEncoding::kGbk && first.size == 2 && first.bytes[0] == 0xEF &&
      first.bytes[1] == 0xBB && peek(*reader.in) == 0xBF) {
    take_byte(reader, first, 0xBF);
  }
  if (first.size == 3 && first.bytes[0] == 0xEF && first.bytes[1] == 0xBB &&
      first.bytes[2] == 0xBF) {
    first = decode_char(reader);
  }
  push_char(reader, first);
}

// Decodes characters until the one `ahead` places past the current one is held, or the end.
template <typename Source>
const InputChar& fill_chars(CharReader<Source>& reader, std::size_t ahead) {
  if (!reader.started) start_chars(reader);
  while (reader.count <= ahead) {
    if (reader.count > 0) {
      const InputChar& newest = reader.ring[(reader.first + reader.count - 1) % kRingSize];
      if (is_end(newest)) return newest;
      if (reader.newest_untaken) advance(*reader.in);
    }
    push_char(reader, decode_char(reader));
  }
  return reader.ring[(reader.first + ahead) % kRingSize];
}

// The character `ahead` places past the current one (ahead < kLookAhead).
template <typename Source>
inline const InputChar& peek_char(CharReader<Source>& reader, std::size_t ahead = 0) {
  if (ahead < reader.count) return reader.ring[(reader.first + ahead) % kRingSize];
  return fill_chars(reader, ahead);
}

// Moves past the current character, which must not be the end.
template <typename Source>
void next_char(CharReader<Source>& reader) {
  peek_char(reader);
  if (reader.count == 1 && reader.newest_untaken) advance(*reader.in);
  if (reader.count == 1) reader.newest_untaken = false;
  reader.first = (reader.first + 1) % kRingSize;
  --reader.count;
  ++reader.consumed;
}

// The error number of a failed read, or 0.
template <typename Source>
int read_error(const CharReader<Source>& reader) {
  return read_error(*reader.in);
}

// Hands every byte not yet moved past back to the source.
template <typename Source>
void give_back(CharReader<Source>& reader) {
  std::size_t held = 0;
  for (std::size_t i = 0; i < reader.count; ++i) {
    const bool untaken = reader.newest_untaken && i + 1 == reader.count;
    if (!untaken) held += reader.ring[(reader.first + i) % kRingSize].size;
  }
  give_back(*reader.in, held);
}

}  // namespace sudoku

#endif  // SUDOKU_CONSOLE_INPUT_CHARS_H_
