// Reading UTF-16 with a byte-order mark as UTF-8.
#include "io/utf16.h"

namespace sudoku {

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

void append_utf8(std::uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool is_ascii_text(unsigned char byte) { return byte != 0 && byte < 0x80; }

}  // namespace

Utf16Order utf16_mark(std::string_view bytes) {
  if (bytes.size() < 2) return Utf16Order::kNone;
  const auto first = static_cast<unsigned char>(bytes[0]);
  const auto second = static_cast<unsigned char>(bytes[1]);
  if (first == 0xFF && second == 0xFE) return Utf16Order::kLittleEndian;
  if (first == 0xFE && second == 0xFF) return Utf16Order::kBigEndian;
  return Utf16Order::kNone;
}

bool looks_like_utf16(std::string_view bytes) {
  if (bytes.size() < 2) return false;
  const auto first = static_cast<unsigned char>(bytes[0]);
  const auto second = static_cast<unsigned char>(bytes[1]);
  return (is_ascii_text(first) && second == 0) || (first == 0 && is_ascii_text(second));
}

namespace {

void put_unit(Utf16Decoder& decoder, std::uint16_t value, std::string& out) {
  const bool high = value >= 0xD800 && value <= 0xDBFF;
  const bool low = value >= 0xDC00 && value <= 0xDFFF;
  if (decoder.high != 0) {
    const std::uint16_t waiting = decoder.high;
    decoder.high = 0;
    if (low) {
      append_utf8(0x10000 + ((waiting - 0xD800U) << 10) + (value - 0xDC00U), out);
      return;
    }
    append_utf8(kReplacement, out);
  }
  if (high) {
    decoder.high = value;
  } else {
    append_utf8(low ? kReplacement : value, out);
  }
}

}  // namespace

void utf16_to_utf8(Utf16Decoder& decoder, std::string_view bytes, std::string& out) {
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    if (!decoder.has_odd_byte) {
      decoder.odd_byte = byte;
      decoder.has_odd_byte = true;
      continue;
    }
    decoder.has_odd_byte = false;
    const unsigned char odd = decoder.odd_byte;
    put_unit(decoder,
             decoder.order == Utf16Order::kBigEndian ? static_cast<std::uint16_t>(odd << 8 | byte)
                                                     : static_cast<std::uint16_t>(byte << 8 | odd),
             out);
  }
}

void finish_utf16(Utf16Decoder& decoder, std::string& out) {
  if (decoder.high != 0) append_utf8(kReplacement, out);
  if (decoder.has_odd_byte) append_utf8(kReplacement, out);
  decoder.high = 0;
  decoder.has_odd_byte = false;
}

// A UTF-8 byte-order mark at the start, which the readers skip, is no character beyond ASCII.
void note_byte(Utf8Look& look, int byte) {
  if (byte == kEndOfInput || !look.valid) return;
  ++look.noted;
  if (look.continuations > 0) {
    look.valid = byte >= 0x80 && byte <= 0xBF;
    look.mark = look.mark && byte == (look.noted == 2 ? 0xBB : 0xBF);
    if (--look.continuations == 0 && !look.mark) look.beyond_ascii = true;
  } else if (byte >= 0xC2 && byte <= 0xF4) {
    look.mark = look.noted == 1 && byte == 0xEF;
    look.continuations = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
  } else {
    look.valid = byte < 0x80;
  }
}

}  // namespace sudoku
