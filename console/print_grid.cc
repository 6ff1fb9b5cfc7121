// Printing a grid, and a result block made of a heading, a grid and an empty line.
#include "console/print_grid.h"

#include "console/texts.h"

void print_grid(std::ostream& out, const Grid& grid) {
  for (const auto& row : grid) {
    for (const std::int32_t value : row) out << value << kValueSeparator;
    out << std::endl;
  }
}

void print_result_block(std::ostream& out, const char* heading, const Grid& grid) {
  out << heading << std::endl;
  print_grid(out, grid);
  out << std::endl;
}
