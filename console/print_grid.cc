// Printing a grid, and a result block made of a heading, a grid and an empty line.
#include "console/print_grid.h"

#include <charconv>

#include "console/texts.h"

void print_grid(ByteSink& out, const Grid& grid) {
  // Each line is put together first and written at once: one write per line, not eighteen.
  for (const auto& row : grid) {
    char line[kUnitSize * 12 + 1];
    char* end = line;
    for (const std::int32_t value : row) {
      end = std::to_chars(end, line + sizeof line, value).ptr;
      *end++ = kValueSeparator[0];
    }
    *end++ = '\n';
    out.write({line, static_cast<std::size_t>(end - line)});
  }
}

void print_result_block(ByteSink& out, const char* heading, const Grid& grid) {
  write_line(out, heading);
  print_grid(out, grid);
  write_line(out, "");
}
