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
class Utf16Decoder {
 public:
  explicit Utf16Decoder(Utf16Order order) : order_(order) {}
  // Appends the UTF-8 of `bytes` to `out`.
  void decode(std::string_view bytes, std::string& out);
  // Once the input has ended: what is left of a unit or a pair.
  void finish(std::string& out);

 private:
  void unit(std::uint16_t value, std::string& out);

  Utf16Order order_;
  unsigned char odd_byte_ = 0;
  bool has_odd_byte_ = false;
  std::uint16_t high_ = 0;  // a high surrogate waiting for its low one
};

// A byte source that reads UTF-16 with a mark as UTF-8, and any other input as it is, noting
// what the bytes look like for the hints of the messages. It looks at the first bytes only when
// the reader first asks for one, so that a prompt goes out first. Bytes read as UTF-16 are not
// handed back.
class Utf16Source final : public ByteSource {
 public:
  explicit Utf16Source(ByteSource& in) : in_(in) {}
  int peek() override;
  int advance() override;
  int error() const override { return in_.error(); }
  void give_back(std::size_t held) override;

  // Whether the input is UTF-16 with a mark; known once a byte has been asked for.
  bool is_utf16() { return start() && order_ != Utf16Order::kNone; }
  // Whether the input, without a mark, starts as UTF-16 does.
  bool looks_utf16();
  // Whether the bytes read so far, without a mark, are UTF-8 with a character beyond ASCII.
  bool utf8_beyond_ascii() const { return utf8_valid_ && beyond_ascii_; }

 private:
  bool start();
  void fill();
  void note(int byte);

  ByteSource& in_;
  bool started_ = false;
  Utf16Order order_ = Utf16Order::kNone;
  // Without a mark: a first byte taken to look at the second, given before the source's own.
  int first_ = kEndOfInput;
  bool first_pending_ = false;
  bool second_is_nul_ = false;
  // With a mark: the UTF-8 of the current character, and where the reader is in it.
  Utf16Decoder decoder_{Utf16Order::kLittleEndian};
  std::string utf8_;
  std::size_t at_ = 0;
  bool ended_ = false;
  // What the bytes moved past look like as UTF-8: valid so far, with a character beyond ASCII,
  // and the continuation bytes still due.
  bool utf8_valid_ = true;
  bool beyond_ascii_ = false;
  int continuations_ = 0;
  std::size_t noted_ = 0;  // bytes noted
  bool mark_ = false;      // the character so far is the UTF-8 mark at the start
};

}  // namespace sudoku

#endif  // SUDOKU_IO_UTF16_H_
