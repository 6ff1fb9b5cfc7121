// Printing a grid, and a result block made of a heading, a grid and an empty line.
#include "console/print_grid.h"

#include <charconv>

#include "console/texts.h"

void print_grid(std::ostream& out, const Grid& grid) {
  // Each line is put together first and written at once: one write per line, not eighteen.
  for (const auto& row : grid) {
    char line[kUnitSize * 12];
    char* end = line;
    for (const std::int32_t value : row) {
      end = std::to_chars(end, line + sizeof line, value).ptr;
      *end++ = kValueSeparator[0];
    }
    out.write(line, end - line);
    out << std::endl;
  }
}

void print_result_block(std::ostream& out, const char* heading, const Grid& grid) {
  out << heading << std::endl;
  print_grid(out, grid);
  out << std::endl;
}
