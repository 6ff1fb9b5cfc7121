// Quoting a token safely.
#include "console/found_text.h"

#include "io/character_names.h"

namespace sudoku {

namespace {

bool is_hex_digit(unsigned char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'F') ||
         (byte >= 'a' && byte <= 'f');
}

}  // namespace

void add_found(FoundText& found, const InputChar& ch, TextEncoding encoding) {
  if (found.cut) return;
  if (found.bytes + ch.size > kFoundLimit) {
    found.cut = true;
    return;
  }
  found.bytes += ch.size;
  const bool utf8 = encoding == TextEncoding::kUtf8;
  const bool c1_control = utf8 && ch.size == 2 && ch.bytes[0] == 0xC2 && ch.bytes[1] < 0xA0;
  const bool invisible =
      utf8 && ch.valid && ch.size > 1 && invisible_name(utf8_code_point(ch.bytes, ch.size));
  const bool text =
      ch.code < 0x80 ? ch.code > 0x20 && ch.code < 0x7F : ch.valid && !c1_control && !invisible;
  if (text && found.escaped && is_hex_digit(ch.bytes[0])) found.text += ' ';
  found.escaped = !text;
  for (std::size_t i = 0; i < ch.size; ++i) {
    if (text && ch.size == 1 && ch.code == '\\') {
      found.text += "\\\\";  // a typed backslash, never the start of an escape
    } else if (text) {
      found.text += static_cast<char>(ch.bytes[i]);
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      found.text += "\\x";
      found.text += kHex[ch.bytes[i] >> 4];
      found.text += kHex[ch.bytes[i] & 0xF];
    }
  }
}

}  // namespace sudoku
