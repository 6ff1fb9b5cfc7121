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

void Utf16Decoder::decode(std::string_view bytes, std::string& out) {
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    if (!has_odd_byte_) {
      odd_byte_ = byte;
      has_odd_byte_ = true;
      continue;
    }
    has_odd_byte_ = false;
    unit(order_ == Utf16Order::kBigEndian ? static_cast<std::uint16_t>(odd_byte_ << 8 | byte)
                                          : static_cast<std::uint16_t>(byte << 8 | odd_byte_),
         out);
  }
}

void Utf16Decoder::unit(std::uint16_t value, std::string& out) {
  const bool high = value >= 0xD800 && value <= 0xDBFF;
  const bool low = value >= 0xDC00 && value <= 0xDFFF;
  if (high_ != 0) {
    const std::uint16_t waiting = high_;
    high_ = 0;
    if (low) {
      append_utf8(0x10000 + ((waiting - 0xD800U) << 10) + (value - 0xDC00U), out);
      return;
    }
    append_utf8(kReplacement, out);
  }
  if (high) {
    high_ = value;
  } else {
    append_utf8(low ? kReplacement : value, out);
  }
}

void Utf16Decoder::finish(std::string& out) {
  if (high_ != 0) append_utf8(kReplacement, out);
  if (has_odd_byte_) append_utf8(kReplacement, out);
  high_ = 0;
  has_odd_byte_ = false;
}

bool Utf16Source::start() {
  if (started_) return true;
  started_ = true;
  const int first = in_.peek();
  if (first == kEndOfInput || (first >= 0x80 && first != 0xFF && first != 0xFE)) return true;
  const int second = in_.advance();
  first_ = first;
  first_pending_ = true;
  if (second != kEndOfInput) {
    const char pair[2] = {static_cast<char>(first), static_cast<char>(second)};
    order_ = utf16_mark(std::string_view(pair, 2));
    second_is_nul_ = looks_like_utf16(std::string_view(pair, 2));
  }
  if (order_ != Utf16Order::kNone) {
    first_pending_ = false;
    in_.advance();
    decoder_ = Utf16Decoder(order_);
  }
  return true;
}

bool Utf16Source::looks_utf16() {
  start();
  return second_is_nul_;
}

void Utf16Source::fill() {
  utf8_.clear();
  at_ = 0;
  while (utf8_.empty() && !ended_) {
    const int byte = in_.peek();
    if (byte == kEndOfInput) {
      decoder_.finish(utf8_);
      ended_ = true;
      break;
    }
    in_.advance();
    const char ch = static_cast<char>(byte);
    decoder_.decode(std::string_view(&ch, 1), utf8_);
  }
}

int Utf16Source::peek() {
  start();
  if (order_ != Utf16Order::kNone) {
    if (at_ >= utf8_.size()) fill();
    return at_ < utf8_.size() ? static_cast<unsigned char>(utf8_[at_]) : kEndOfInput;
  }
  return first_pending_ ? first_ : in_.peek();
}

int Utf16Source::advance() {
  start();
  if (order_ != Utf16Order::kNone) {
    ++at_;
    return peek();
  }
  if (first_pending_) {
    first_pending_ = false;
    note(first_);
    return in_.peek();
  }
  note(in_.peek());
  return in_.advance();
}

// Follows UTF-8's shape only (a lead byte and its continuation bytes), which tells UTF-8 text from
// GBK text well enough for a hint.
// A UTF-8 byte-order mark at the start, which the readers skip, is no character beyond ASCII.
void Utf16Source::note(int byte) {
  if (byte == kEndOfInput || !utf8_valid_) return;
  ++noted_;
  if (continuations_ > 0) {
    utf8_valid_ = byte >= 0x80 && byte <= 0xBF;
    mark_ = mark_ && byte == (noted_ == 2 ? 0xBB : 0xBF);
    if (--continuations_ == 0 && !mark_) beyond_ascii_ = true;
  } else if (byte >= 0xC2 && byte <= 0xF4) {
    mark_ = noted_ == 1 && byte == 0xEF;
    continuations_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
  } else {
    utf8_valid_ = byte < 0x80;
  }
}

void Utf16Source::give_back(std::size_t held) {
  if (!started_ || order_ != Utf16Order::kNone) return;
  in_.give_back(first_pending_ ? held + 1 : held);
}

}  // namespace sudoku
