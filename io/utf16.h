// Text saved as UTF-16 with a byte-order mark, as Windows Notepad's "Unicode" and Windows
// PowerShell 5's '>' write it, read as the UTF-8 it stands for; and the every-other-byte-NUL look
// of UTF-16 saved without a mark, which no reader can take safely and the messages point out.
#ifndef SUDOKU_IO_UTF16_H_
#define SUDOKU_IO_UTF16_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/byte_io.h"

namespace sudoku {

enum class Utf16Order : std::uint8_t { kNone, kLittleEndian, kBigEndian };

// The order that the byte-order mark at the start of `bytes` names, or kNone.
Utf16Order utf16_mark(std::string_view bytes);

// Whether `bytes`, the start of an input without a mark, look like UTF-16: ASCII text with a NUL
// before or after every character.
bool looks_like_utf16(std::string_view bytes);

// The hint that messages give for such input.
constexpr std::string_view kSaveAsUtf8 =
    "it looks like UTF-16 without a byte-order mark; save it as UTF-8 (in Notepad: Save as, "
    "Encoding: UTF-8)";

// UTF-16 code units to UTF-8, in pieces: a unit or a surrogate pair cut between two pieces is
// kept for the next. A lone surrogate and an odd last byte read as U+FFFD.
struct Utf16Decoder {
  Utf16Order order = Utf16Order::kLittleEndian;
  unsigned char odd_byte = 0;
  bool has_odd_byte = false;
  std::uint16_t high = 0;  // a high surrogate waiting for its low one
};

// Appends the UTF-8 of `bytes` to `out`.
void utf16_to_utf8(Utf16Decoder& decoder, std::string_view bytes, std::string& out);
// Once the input has ended: what is left of a unit or a pair.
void finish_utf16(Utf16Decoder& decoder, std::string& out);

// What the bytes moved past look like as UTF-8: valid so far, with a character beyond ASCII, and
// the continuation bytes still due. It follows UTF-8's shape only (a lead byte and its
// continuation bytes), which tells UTF-8 text from GBK text well enough for a hint.
struct Utf8Look {
  bool valid = true;
  bool beyond_ascii = false;
  int continuations = 0;
  std::size_t noted = 0;  // bytes noted
  bool mark = false;      // the character so far is the UTF-8 mark at the start
};

void note_byte(Utf8Look& look, int byte);

// A byte source over the source `Inner` that reads UTF-16 with a mark as UTF-8, and any other
// input as it is, noting what the bytes look like for the hints of the messages. It looks at the
// first bytes only when the reader first asks for one, so that a prompt goes out first. Bytes
// read as UTF-16 are not handed back.
template <typename Inner>
struct Utf16Source {
  Inner* in = nullptr;
  bool started = false;
  Utf16Order order = Utf16Order::kNone;
  // Without a mark: a first byte taken to look at the second, given before the source's own.
  int first = kEndOfInput;
  bool first_pending = false;
  bool second_is_nul = false;
  // With a mark: the UTF-8 of the current character, and where the reader is in it.
  Utf16Decoder decoder;
  std::string utf8;
  std::size_t at = 0;
  bool ended = false;
  Utf8Look look;
};

template <typename Inner>
void start_utf16(Utf16Source<Inner>& in) {
  if (in.started) return;
  in.started = true;
  const int first = peek(*in.in);
  if (first == kEndOfInput || (first >= 0x80 && first != 0xFF && first != 0xFE)) return;
  const int second = advance(*in.in);
  in.first = first;
  in.first_pending = true;
  if (second != kEndOfInput) {
    const char pair[2] = {static_cast<char>(first), static_cast<char>(second)};
    in.order = utf16_mark(std::string_view(pair, 2));
    in.second_is_nul = looks_like_utf16(std::string_view(pair, 2));
  }
  if (in.order != Utf16Order::kNone) {
    in.first_pending = false;
    advance(*in.in);
    in.decoder = Utf16Decoder{in.order};
  }
}

// Whether the input is UTF-16 with a mark; known once a byte has been asked for.
template <typename Inner>
bool is_utf16(Utf16Source<Inner>& in) {
  start_utf16(in);
  return in.order != Utf16Order::kNone;
}

// Whether the input, without a mark, starts as UTF-16 does.
template <typename Inner>
bool looks_utf16(Utf16Source<Inner>& in) {
  start_utf16(in);
  return in.second_is_nul;
}

// Whether the bytes read so far, without a mark, are UTF-8 with a character beyond ASCII.
template <typename Inner>
bool utf8_beyond_ascii(const Utf16Source<Inner>& in) {
  return in.look.valid && in.look.beyond_ascii;
}

// The UTF-8 of the next character of UTF-16 input.
template <typename Inner>
void fill_utf8(Utf16Source<Inner>& in) {
  in.utf8.clear();
  in.at = 0;
  while (in.utf8.empty() && !in.ended) {
    const int byte = peek(*in.in);
    if (byte == kEndOfInput) {
      finish_utf16(in.decoder, in.utf8);
      in.ended = true;
      break;
    }
    advance(*in.in);
    const char ch = static_cast<char>(byte);
    utf16_to_utf8(in.decoder, std::string_view(&ch, 1), in.utf8);
  }
}

template <typename Inner>
int peek(Utf16Source<Inner>& in) {
  start_utf16(in);
  if (in.order != Utf16Order::kNone) {
    if (in.at >= in.utf8.size()) fill_utf8(in);
    return in.at < in.utf8.size() ? static_cast<unsigned char>(in.utf8[in.at]) : kEndOfInput;
  }
  return in.first_pending ? in.first : peek(*in.in);
}

template <typename Inner>
int advance(Utf16Source<Inner>& in) {
  start_utf16(in);
  if (in.order != Utf16Order::kNone) {
    ++in.at;
    return peek(in);
  }
  if (in.first_pending) {
    in.first_pending = false;
    note_byte(in.look, in.first);
    return peek(*in.in);
  }
  note_byte(in.look, peek(*in.in));
  return advance(*in.in);
}

template <typename Inner>
int read_error(const Utf16Source<Inner>& in) {
  return read_error(*in.in);
}

template <typename Inner>
void give_back(Utf16Source<Inner>& in, std::size_t held) {
  if (!in.started || in.order != Utf16Order::kNone) return;
  give_back(*in.in, in.first_pending ? held + 1 : held);
}

}  // namespace sudoku

#endif  // SUDOKU_IO_UTF16_H_
