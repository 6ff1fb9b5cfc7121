// The names that the explain program's JSON Lines and the page share.
#include "explain/record_names.h"

namespace sudoku {

// Maps enum values and grids to fixed text; each switch leaves its last enumerator to the return
// after it, which also answers a value outside the enum.
const char* pass_name(PassKind pass) {
  switch (pass) {
    case PassKind::kLarger:
      return "larger";
    case PassKind::kSmaller:
      return "smaller";
    case PassKind::kDeterministic:
      break;
  }
  return "deterministic";
}

const char* random_pass_name(RandomBoard random) {
  switch (random) {
    case RandomBoard::kTrial:
      // Reuses pass_name, so a random result and its pass always carry the same word.
      return pass_name(PassKind::kLarger);
    case RandomBoard::kMain:
      return pass_name(PassKind::kSmaller);
    case RandomBoard::kNone:
      break;
  }
  // Callers must test for this null before making a std::string of it.
  return nullptr;
}

const char* unit_name(UnitKind unit) {
  switch (unit) {
    case UnitKind::kRow:
      return "row";
    case UnitKind::kColumn:
      return "column";
    case UnitKind::kBox:
      break;
  }
  return "box";
}

std::string grid_digits(const Grid& grid) {
  std::string digits;
  for (const auto& row : grid) {
    // Holds for values 0 to 9 only: 7 gives '7', but 10 would give ':'. With no separators, row 2,
    // column 3 (from 0) lands at 2 * 9 + 3 = 21.
    for (const std::int32_t value : row) digits += static_cast<char>('0' + value);
  }
  return digits;
}

}  // namespace sudoku
