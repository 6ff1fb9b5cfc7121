// Telling the rows of a printed grid and its rules from the other lines, and following the blocks
// of nine rows across lines.
#include "batch/grid_rows.h"

#include "batch/line_splitter.h"
#include "engine/grid_line.h"
#include "io/encoding.h"
#include "io/full_width.h"

namespace sudoku {

namespace {

// A character of a row line: a cell's value, a gap between cells, a character of a mark, or one
// that no row holds.
constexpr int kGap = -1;
constexpr int kNoRow = -2;

bool is_ascii_blank(unsigned char byte) {
  return byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f';
}

bool is_rule_line(std::string_view line) {
  bool drawn = false;
  for (const char ch : line) {
    if (ch == '-' || ch == '+' || ch == '=') {
      drawn = true;
    } else if (ch != '|' && !is_ascii_blank(static_cast<unsigned char>(ch))) {
      return false;
    }
  }
  return drawn;
}

// The characters of `line` as cells, gaps and the ASCII bytes of marks; false when one is none of
// these. At most kLongestRow of them, as the line is no longer.
bool read_characters(std::string_view line, int* codes, std::size_t& count) {
  count = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
  for (std::size_t at = 0; at < line.size();) {
    const unsigned char byte = bytes[at];
    if (byte < 0x80) {
      if (kCellValues[byte] >= 0) {
        codes[count++] = kCellValues[byte];
      } else if (is_ascii_blank(byte) || byte == '|' || byte == ',' || byte == ';') {
        codes[count++] = kGap;
      } else if (byte == '[' || byte == ']' || byte == '<' || byte == '>' || byte == '!' ||
                 byte == '\'') {
        codes[count++] = 0x100 + byte;
      } else {
        return false;
      }
      ++at;
      continue;
    }
    int twin = kFullWidthStart;
    std::size_t size = 1;
    for (; size <= 4 && at + size <= line.size(); ++size) {
      twin = full_width_twin(TextEncoding::kUtf8, bytes + at, size);
      if (twin != kFullWidthStart) break;
    }
    if (twin >= '0' && twin <= '9') {
      codes[count++] = twin - '0';
    } else if (twin == '.') {
      codes[count++] = 0;
    } else if (twin == ' ' || twin == '|' || twin == ',' || twin == ';') {
      codes[count++] = kGap;
    } else {
      return false;
    }
    at += size;
  }
  return true;
}

bool is_cell(int code) { return code >= 0 && code <= 9; }
bool is_mark(int code, char mark) { return code == 0x100 + mark; }

// The row that the codes spell: cells, each alone or marked as sudoku-explain marks a given, and
// gaps between them. A mark holds a digit, not a '.'; the codes hold no way to tell, so a marked
// '0' reads as an empty cell.
bool read_row(const int* codes, std::size_t count, GridRow& row) {
  std::size_t cells = 0;
  for (std::size_t i = 0; i < count;) {
    int value = kNoRow;
    if (codes[i] == kGap) {
      ++i;
      continue;
    }
    if (is_cell(codes[i])) {
      value = codes[i];
      ++i;
      if (i < count && is_mark(codes[i], '\'')) ++i;
    } else if (i + 2 < count && is_cell(codes[i + 1]) &&
               ((is_mark(codes[i], '[') && is_mark(codes[i + 2], ']')) ||
                (is_mark(codes[i], '<') && is_mark(codes[i + 2], '>')) ||
                (is_mark(codes[i], '!') && is_mark(codes[i + 2], '!')))) {
      value = codes[i + 1];
      i += 3;
    } else {
      return false;
    }
    if (cells == kUnitSize) return false;
    row[cells++] = value;
  }
  return cells == kUnitSize;
}

}  // namespace

GridLineKind classify_grid_line(std::string_view line, GridRow& row) {
  if (line.size() > kLongestRow) return GridLineKind::kOther;
  int codes[kLongestRow];
  std::size_t count = 0;
  if (read_characters(line, codes, count) && read_row(codes, count, row)) {
    return GridLineKind::kRow;
  }
  return is_rule_line(line) ? GridLineKind::kRule : GridLineKind::kOther;
}

void advance_blocks(BlockState& state, GridLineKind kind) {
  switch (kind) {
    case GridLineKind::kRow:
      state.rule_waits = false;  // it was the rule above a block
      state.rows = state.rows + 1 == kUnitSize ? 0 : state.rows + 1;
      state.after_rows = true;
      return;
    case GridLineKind::kRule:
      // Within or after a block it is skipped; else it waits for the next line.
      if (!state.after_rows) state.rule_waits = true;
      return;
    case GridLineKind::kOther:
      state = BlockState();
      return;
  }
}

std::size_t block_boundary(std::string_view bytes, bool starts_input, BlockState& state) {
  GridRow row;
  // The common case: the last line is no row and no rule, so that nothing is open after it.
  std::string_view last = bytes;
  if (!last.empty() && last.back() == '\n') last.remove_suffix(1);
  if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
  const std::size_t last_start = last.find_last_of("\r\n");
  const bool one_line = last_start == std::string_view::npos;
  if (!one_line) last.remove_prefix(last_start + 1);
  if (!(one_line && starts_input) && classify_grid_line(last, row) == GridLineKind::kOther) {
    state = BlockState();
    return bytes.size();
  }
  std::size_t boundary = 0;
  BlockState at_boundary = state;
  std::size_t at = 0;
  LineSplitter lines(bytes);
  while (!lines.done()) {
    const SplitLine split = lines.next();
    std::string_view line = split.line;
    if (at == 0 && starts_input && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      line.remove_prefix(kByteOrderMark.size());
    }
    at += split.line.size() + split.end_length;
    advance_blocks(state, classify_grid_line(line, row));
    if (state.at_boundary()) {
      boundary = at;
      at_boundary = state;
    }
  }
  state = at_boundary;
  return boundary;
}

}  // namespace sudoku
