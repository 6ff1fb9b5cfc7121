// Streams as byte source and sinks, and the dialogue run on streams: for the tests and the
// fuzzer, which feed it strings.
#ifndef SUDOKU_TESTS_SUPPORT_STREAM_IO_H_
#define SUDOKU_TESTS_SUPPORT_STREAM_IO_H_

#include <istream>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "console/byte_io.h"
#include "engine/board.h"

// Reads straight from the stream's buffer, byte by byte, so that whatever the dialogue does not
// read is still there afterwards.
class StreamSource final : public ByteSource {
 public:
  explicit StreamSource(std::istream& in) : buffer_(in.rdbuf()) {}
  int peek() override;
  int advance() override;
  int error() const override { return 0; }
  // Steps back over the held bytes, which are still in the stream's buffer.
  void give_back(std::size_t held) override;

 private:
  std::streambuf* buffer_;
};

// Writes and flushes at once.
class StreamSink final : public ByteSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}
  bool write(std::string_view bytes) override;
  bool good() const override { return static_cast<bool>(out_); }
  int error() const override { return 0; }

 private:
  std::ostream& out_;
};

// run_dialogue on streams.
int run_dialogue(std::istream& in, std::ostream& out, std::ostream& err, CandidateCube& main_cube,
                 Grid& main_grid, CandidateCube& trial_cube, Grid& trial_grid);

#endif  // SUDOKU_TESTS_SUPPORT_STREAM_IO_H_
