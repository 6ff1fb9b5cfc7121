// The full-width forms read as ASCII, in both encodings.
#include "io/full_width.h"

#include <cstdint>
#include <span>

namespace sudoku {

namespace {

// A run of forms that share their first bytes and whose last bytes and twins both count up.
struct FormRun {
  unsigned char start[2];    // the bytes before the last
  std::uint8_t start_size;   // how many of them
  unsigned char first_last;  // the first form's last byte
  std::uint8_t count;        // the forms in the run
  char first_twin;           // the first form's twin
};

// GBK: the full-width digits A3 B0 to A3 B9, the full-width stop A3 AE, the ideographic full
// stop A1 A3, the ideographic space A1 A1, and the full-width comma A3 AC, semicolon A3 BB and
// vertical line A3 FC. GBK has no no-break space.
constexpr FormRun kGbkForms[] = {
    {{0xA3}, 1, 0xB0, 10, '0'}, {{0xA3}, 1, 0xAE, 1, '.'}, {{0xA1}, 1, 0xA3, 1, '.'},
    {{0xA1}, 1, 0xA1, 1, ' '},  {{0xA3}, 1, 0xAC, 1, ','}, {{0xA3}, 1, 0xBB, 1, ';'},
    {{0xA3}, 1, 0xFC, 1, '|'},
};

// UTF-8: the full-width digits EF BC 90 to EF BC 99, the full-width stop EF BC 8E, the
// ideographic full stop E3 80 82, the ideographic space E3 80 80, the no-break space C2 A0, and
// the full-width comma EF BC 8C, semicolon EF BC 9B and vertical line EF BD 9C.
constexpr FormRun kUtf8Forms[] = {
    {{0xEF, 0xBC}, 2, 0x90, 10, '0'}, {{0xEF, 0xBC}, 2, 0x8E, 1, '.'},
    {{0xE3, 0x80}, 2, 0x82, 1, '.'},  {{0xE3, 0x80}, 2, 0x80, 1, ' '},
    {{0xC2}, 1, 0xA0, 1, ' '},        {{0xEF, 0xBC}, 2, 0x8C, 1, ','},
    {{0xEF, 0xBC}, 2, 0x9B, 1, ';'},  {{0xEF, 0xBD}, 2, 0x9C, 1, '|'},
};

bool starts_with(const FormRun& run, const unsigned char* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] != run.start[i]) return false;
  }
  return true;
}

}  // namespace

int full_width_twin(TextEncoding encoding, const unsigned char* bytes, std::size_t size) {
  const std::span<const FormRun> runs =
      encoding == TextEncoding::kUtf8 ? std::span<const FormRun>(kUtf8Forms) : kGbkForms;
  bool start = false;
  for (const FormRun& run : runs) {
    if (size <= run.start_size) {
      start = start || (size > 0 && starts_with(run, bytes, size));
    } else if (size == run.start_size + 1u && starts_with(run, bytes, run.start_size)) {
      const int step = bytes[run.start_size] - run.first_last;
      if (step >= 0 && step < run.count) return run.first_twin + step;
    }
  }
  return start ? kFullWidthStart : kNotFullWidth;
}

}  // namespace sudoku
