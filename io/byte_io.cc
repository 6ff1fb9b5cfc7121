// Writing whole lines.
#include "io/byte_io.h"

#include <string>

namespace sudoku {

bool write_line(ByteSink& sink, std::string_view text) {
  std::string line(text);
  line += '\n';
  return sink.write(line);
}

}  // namespace sudoku
