// Decoding the input into characters of a program's encoding.
#include "console/input_chars.h"

#include "io/full_width.h"

namespace sudoku {

namespace {

bool in_range(int byte, int low, int high) { return byte >= low && byte <= high; }

// A full-width form's code is its ASCII twin.
void classify(InputChar& ch, TextEncoding encoding) {
  const int twin = full_width_twin(encoding, ch.bytes, ch.size);
  if (twin < 0) return;
  ch.code = twin;
  ch.wide = true;
}

// How many continuation bytes follow a lead byte, and the range of the first one; 0 for a byte
// that cannot start a sequence. GBK: a lead byte 81 to FE takes one trail byte, 40 to 7E or 80 to
// FE.
int continuation_bytes(TextEncoding encoding, int lead, int& low, int& high) {
  if (encoding == TextEncoding::kGbk) {
    low = 0x40;
    high = 0xFE;
    return in_range(lead, 0x81, 0xFE) ? 1 : 0;
  }
  low = 0x80;
  high = 0xBF;
  if (in_range(lead, 0xC2, 0xDF)) return 1;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;  // no surrogates
  if (in_range(lead, 0xE0, 0xEF)) return 2;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  if (in_range(lead, 0xF0, 0xF4)) return 3;
  return 0;
}

bool is_trail(int byte, int low, int high) {
  return in_range(byte, low, high) && byte != 0x7F && (low == 0x40 || byte >= 0x80);
}

bool is_byte_order_mark(const InputChar& ch) {
  return ch.size == 3 && ch.bytes[0] == 0xEF && ch.bytes[1] == 0xBB && ch.bytes[2] == 0xBF;
}

}  // namespace

void CharReader::take(InputChar& ch, int byte) {
  ch.bytes[ch.size++] = static_cast<unsigned char>(byte);
  in_.advance();
}

InputChar CharReader::decode() {
  InputChar ch;
  const int lead = in_.peek();
  if (lead == kEndOfInput) return ch;
  ch.size = 1;
  ch.bytes[0] = static_cast<unsigned char>(lead);
  if (lead < 0x80) {
    ch.code = lead;  // left in the source until the reader moves past it
    return ch;
  }
  ch.size = 0;
  ch.code = kOtherCharacter;
  take(ch, lead);
  int low = 0;
  int high = 0;
  const int wanted = continuation_bytes(encoding_, lead, low, high);
  for (int i = 0; i < wanted; ++i) {
    const int byte = in_.peek();
    if (byte == kEndOfInput || !is_trail(byte, low, high)) {
      ch.valid = false;  // the bytes so far are no character; `byte` starts the next one
      return ch;
    }
    take(ch, byte);
    low = 0x80;
    high = 0xBF;
  }
  ch.valid = wanted > 0;
  if (ch.valid) classify(ch, encoding_);
  return ch;
}

void CharReader::push(const InputChar& ch) {
  ring_[(first_ + count_) % kLookAhead] = ch;
  ++count_;
  newest_untaken_ = ch.size == 1 && ch.code < 0x80;
}

const InputChar& CharReader::peek(std::size_t ahead) {
  if (!started_) {
    started_ = true;
    InputChar first = decode();
    // In GBK the mark's first two bytes read as one character and the third is left.
    if (encoding_ == TextEncoding::kGbk && first.size == 2 && first.bytes[0] == 0xEF &&
        first.bytes[1] == 0xBB && in_.peek() == 0xBF) {
      take(first, 0xBF);
    }
    if (is_byte_order_mark(first)) first = decode();
    push(first);
  }
  while (count_ <= ahead) {
    if (count_ > 0) {
      const InputChar& newest = ring_[(first_ + count_ - 1) % kLookAhead];
      if (is_end(newest)) return newest;
      if (newest_untaken_) in_.advance();
    }
    push(decode());
  }
  return ring_[(first_ + ahead) % kLookAhead];
}

void CharReader::next() {
  peek();
  if (count_ == 1 && newest_untaken_) in_.advance();
  if (count_ == 1) newest_untaken_ = false;
  first_ = (first_ + 1) % kLookAhead;
  --count_;
  ++consumed_;
}

void CharReader::give_back() {
  std::size_t held = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    const bool untaken = newest_untaken_ && i + 1 == count_;
    if (!untaken) held += ring_[(first_ + i) % kLookAhead].size;
  }
  in_.give_back(held);
}

}  // namespace sudoku
