// Fuzzes the whole dialogue: the fuzzer's bytes are standard input, and every run must end in a
// well-formed success or a well-formed refusal. A success must write, byte for byte, what the
// plain transcription of the engine gives for the same matrix through the same printing.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "console/dialogue.h"
#include "console/texts.h"
#include "fuzz/fuzz_check.h"
#include "reference/reference_engine.h"
#include "reference/reference_output.h"
#include "tests/support/stream_io.h"

namespace {

// The input as the GBK build reads it, in ASCII: a leading byte-order mark dropped, and the
// full-width digits, stop and space as their ASCII twins. In `spaced`, a space also parts two
// digits of different widths, since a number never mixes them.
struct AsciiTwin {
  std::string one_line;
  std::string spaced;
};

AsciiTwin ascii_twin(const std::string& input) {
  AsciiTwin twin;
  std::size_t i = input.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  int last_digit_width = 0;  // 1 ASCII, 2 full-width, 0 not after a digit
  for (; i < input.size(); ++i) {
    const auto lead = static_cast<unsigned char>(input[i]);
    const auto trail = i + 1 < input.size() ? static_cast<unsigned char>(input[i + 1]) : 0;
    std::string bytes(1, static_cast<char>(lead));
    int width = lead >= '0' && lead <= '9' ? 1 : 0;
    if (lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F) {
      ++i;
      bytes += static_cast<char>(trail);
      if (lead == 0xA3 && trail >= 0xB0 && trail <= 0xB9) {
        bytes = std::string(1, static_cast<char>('0' + trail - 0xB0));
        width = 2;
      } else if (lead == 0xA3 && trail == 0xAE) {
        bytes = ".";
      } else if (lead == 0xA1 && trail == 0xA1) {
        bytes = " ";
      }
    }
    twin.one_line += bytes;
    if (width != 0 && last_digit_width != 0 && width != last_digit_width) twin.spaced += ' ';
    twin.spaced += bytes;
    last_digit_width = width;
  }
  return twin;
}

// The first cells as formatted extraction of an int reads them, or as the one-line notation
// gives them when the first token is 81 digits and dots that are not a number from 0 to 9: the
// reference the dialogue's own reader must agree with. Returns how many cells were read before
// the first fault (81 when there was none) and stores them in `cells`.
int extract_cells(const AsciiTwin& input, std::int32_t (&cells)[81], bool& out_of_range) {
  out_of_range = false;
  std::string first;
  std::istringstream(input.one_line) >> first;
  if (first.size() == 81 && first.find_first_not_of("0123456789.") == std::string::npos &&
      (first.find('.') != std::string::npos || first.find_first_not_of('0') < 80)) {
    for (int i = 0; i < 81; ++i) cells[i] = first[i] == '.' ? 0 : first[i] - '0';
    return 81;
  }
  std::istringstream in(input.spaced);
  for (int i = 0; i < 81; ++i) {
    std::int32_t value = 0;
    if (!(in >> value)) {
      // Overflow leaves the largest or smallest value; that is a number out of range too.
      out_of_range = value != 0;
      return i;
    }
    if (value < 0 || value > 9) {
      out_of_range = true;
      return i;
    }
    cells[i] = value;
  }
  return 81;
}

// Checks nine grid lines from `pos`: nine values 0 to 9, each followed by a space.
void check_grid_lines(const std::string& out, std::size_t& pos, std::int32_t (&grid)[81]) {
  for (int r = 0; r < 9; ++r) {
    FUZZ_CHECK(pos + 19 <= out.size());
    for (std::size_t c = 0; c < 9; ++c) {
      const char digit = out[pos + 2 * c];
      FUZZ_CHECK(digit >= '0' && digit <= '9');
      FUZZ_CHECK(out[pos + 2 * c + 1] == ' ');
      grid[r * 9 + static_cast<int>(c)] = digit - '0';
    }
    FUZZ_CHECK(out[pos + 18] == '\n');
    pos += 19;
  }
}

void check_line(const std::string& out, std::size_t& pos, const std::string& text) {
  FUZZ_CHECK(out.compare(pos, text.size() + 1, text + "\n") == 0);
  pos += text.size() + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::istringstream in(input);
  std::ostringstream out_stream;
  std::ostringstream err_stream;
  CandidateCube a;
  Grid b;
  CandidateCube c;
  Grid d;
  const int status = run_dialogue(in, out_stream, err_stream, a, b, c, d);
  const std::string out = out_stream.str();
  const std::string err = err_stream.str();

  std::int32_t givens[81] = {};
  bool out_of_range = false;
  const int cells_read = extract_cells(ascii_twin(input), givens, out_of_range);

  if (status == kExitBadInput) {
    FUZZ_CHECK(cells_read < 81);
    FUZZ_CHECK(out == std::string(kPromptText) + "\n");
    FUZZ_CHECK(err.find('\n') == err.size() - 1);
    // A first token taken for a one-line matrix gone wrong gets a message of its own; every
    // other fault names the cell where the reading stopped.
    const std::string one_line = std::string(kInputErrorText) + kOneLineText;
    if (err.compare(0, one_line.size(), one_line) == 0) return 0;
    const std::string where = std::string(kInputErrorText) + kRowText +
                              std::to_string(cells_read / 9 + 1) + kColumnText +
                              std::to_string(cells_read % 9 + 1) + kCellEndText;
    FUZZ_CHECK(err.compare(0, where.size(), where) == 0);
    if (out_of_range) {
      FUZZ_CHECK(err.find(kOutOfRangeText) != std::string::npos);
    }
    return 0;
  }

  FUZZ_CHECK(status == kExitSuccess);
  FUZZ_CHECK(cells_read == 81);
  FUZZ_CHECK(err.empty());
  Grid puzzle;
  for (int i = 0; i < 81; ++i) puzzle[i / 9][i % 9] = givens[i];
  FUZZ_CHECK(out == reference::dialogue_output(puzzle));
  std::size_t pos = 0;
  check_line(out, pos, kPromptText);
  check_line(out, pos, "");
  check_line(out, pos, kDeterministicHeading);
  std::int32_t deterministic[81];
  check_grid_lines(out, pos, deterministic);
  check_line(out, pos, "");
  for (int i = 0; i < 81; ++i) {
    if (givens[i] != 0) FUZZ_CHECK(deterministic[i] == givens[i]);
  }
  if (pos == out.size()) return 0;
  check_line(out, pos, kRandomHeading);
  std::int32_t random[81];
  check_grid_lines(out, pos, random);
  check_line(out, pos, "");
  FUZZ_CHECK(pos == out.size());
  Grid random_grid;
  for (int i = 0; i < 81; ++i) random_grid[i / 9][i % 9] = random[i];
  FUZZ_CHECK(!reference::has_repeated_digit(random_grid));
  return 0;
}
