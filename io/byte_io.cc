// Writing to a descriptor or into a string.
#include "io/byte_io.h"

#include "io/fd_io.h"

namespace sudoku {

bool write_bytes(ByteSink& sink, std::string_view bytes) {
  if (sink.failed) return false;
  if (sink.to_descriptor) {
    int error = 0;
    if (write_fd(sink.fd, bytes, sink.encoding, error)) return true;
    sink.failed = true;
    sink.failure = error;
    return false;
  }
  if (sink.text.size() + bytes.size() > sink.capacity) {
    sink.failed = true;
    sink.failure = sink.full_error;
    return false;
  }
  sink.text += bytes;
  return true;
}

bool write_line(ByteSink& sink, std::string_view text) {
  std::string line(text);
  line += '\n';
  return write_bytes(sink, line);
}

}  // namespace sudoku
