// Strings as a byte source and a byte sink.
#include "io/string_io.h"

namespace sudoku {

int StringSource::peek() {
  return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_]) : kEndOfInput;
}

int StringSource::advance() {
  if (at_ < bytes_.size()) ++at_;
  return peek();
}

bool StringSink::write(std::string_view bytes) {
  if (failed_ || text.size() + bytes.size() > capacity) {
    failed_ = true;
    return false;
  }
  text += bytes;
  return true;
}

}  // namespace sudoku
