// A string as the byte source that the matrix reading takes: the page hands the reading what was
// typed, pasted or put in the address.
#ifndef SUDOKU_WEB_STRING_IO_H_
#define SUDOKU_WEB_STRING_IO_H_

#include <cstddef>
#include <string_view>

#include "console/byte_io.h"

class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string_view bytes) : bytes_(bytes) {}
  int peek() override;
  int advance() override;
  int error() const override { return 0; }
  void give_back(std::size_t held) override { at_ -= held < at_ ? held : at_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

#endif  // SUDOKU_WEB_STRING_IO_H_
