// Printing a grid, and the result blocks.
#include "console/print_grid.h"

#include <charconv>
#include <string_view>

namespace sudoku {

namespace {

// The heading line, the grid and an empty line.
void print_result_block(ByteSink& out, const Texts& texts, std::string_view heading,
                        const Grid& grid) {
  write_line(out, heading);
  print_grid(out, texts, grid);
  write_line(out, "");
}

}  // namespace

void print_grid(ByteSink& out, const Texts& texts, const Grid& grid) {
  // Each line is put together first and written at once: one write per line, not eighteen. The
  // separator is one byte in every table.
  const char separator = texts.value_separator[0];
  for (const auto& row : grid) {
    char line[kUnitSize * 12 + 1];
    char* end = line;
    for (const std::int32_t value : row) {
      end = std::to_chars(end, line + sizeof line, value).ptr;
      *end++ = separator;
    }
    *end++ = '\n';
    write_bytes(out, {line, static_cast<std::size_t>(end - line)});
  }
}

void print_result_blocks(ByteSink& out, const Texts& texts, const Grid& deterministic,
                         const Grid* random) {
  print_result_block(out, texts, texts.deterministic_heading, deterministic);
  if (random != nullptr) print_result_block(out, texts, texts.random_heading, *random);
}

}  // namespace sudoku
