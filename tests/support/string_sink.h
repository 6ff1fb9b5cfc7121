// A byte sink into a string, for the tests and the fuzzers that look at what a run writes.
#ifndef SUDOKU_TESTS_SUPPORT_STRING_SINK_H_
#define SUDOKU_TESTS_SUPPORT_STRING_SINK_H_

#include <cerrno>
#include <string>
#include <string_view>

#include "console/byte_io.h"

// Collects what is written; refuses once `capacity` bytes are there, if set.
class StringSink final : public ByteSink {
 public:
  std::string text;
  std::size_t capacity = std::string::npos;

  bool write(std::string_view bytes) override {
    if (failed_ || text.size() + bytes.size() > capacity) {
      failed_ = true;
      return false;
    }
    text += bytes;
    return true;
  }
  bool good() const override { return !failed_; }
  int error() const override { return failed_ ? ENOSPC : 0; }

 private:
  bool failed_ = false;
};

#endif  // SUDOKU_TESTS_SUPPORT_STRING_SINK_H_
