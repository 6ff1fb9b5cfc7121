// A string as a byte source.
#include "web/string_io.h"

int StringSource::peek() {
  return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_]) : kEndOfInput;
}

int StringSource::advance() {
  if (at_ < bytes_.size()) ++at_;
  return peek();
}
