// Where a program reads its bytes and where it writes them: the standard file descriptors in the
// programs (fd_io.h), strings in the page and the tests (string_io.h). The programs stay free of
// iostreams, whose start-up would cost more than the whole solve.
#ifndef SUDOKU_IO_BYTE_IO_H_
#define SUDOKU_IO_BYTE_IO_H_

#include <cstddef>
#include <string_view>

namespace sudoku {

// What a source returns past its last byte, or once a read has failed.
constexpr int kEndOfInput = -1;

// Bytes in, one at a time, as values 0 to 255.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The current byte, or kEndOfInput; reading it again gives it again.
  virtual int peek() = 0;
  // Moves past the current byte and returns the next one.
  virtual int advance() = 0;
  // The error number of the read that failed, or 0 when the input simply ended.
  virtual int error() const = 0;
  // The reader is done: the current byte is the first it did not use, and it holds `held` bytes
  // before that one which it took but did not use either. Hands all of them back to where the
  // input came from, where that can be done, so that another program can read them.
  virtual void give_back(std::size_t held) = 0;
};

// Bytes out. Each write goes out at once, so what a reader sees is never held back.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // False once any write has failed; writes after that are dropped.
  virtual bool write(std::string_view bytes) = 0;
  virtual bool good() const = 0;
  // The error number of the write that failed, or 0 when there is none or it is not known.
  virtual int error() const = 0;
};

// `text` and a line end, in one write.
bool write_line(ByteSink& sink, std::string_view text);

}  // namespace sudoku

#endif  // SUDOKU_IO_BYTE_IO_H_
