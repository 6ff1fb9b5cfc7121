// Decoding the input into characters of a program's encoding.
#include "console/input_chars.h"

#include "io/full_width.h"

namespace sudoku {

namespace {

bool in_range(int byte, int low, int high) { return byte >= low && byte <= high; }

}  // namespace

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

}  // namespace sudoku
