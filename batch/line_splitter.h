// Where the batch program's input lines end: at an LF, a CR LF or a lone CR, the one rule for
// every place that cuts the input into lines.
#ifndef SUDOKU_BATCH_LINE_SPLITTER_H_
#define SUDOKU_BATCH_LINE_SPLITTER_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sudoku {

// The line at the front of `bytes`, and how many bytes its line end takes (0 when `bytes` holds
// no line end: the line runs to the end). A CR that ends `bytes` is a line end of one byte, so
// this is for bytes known to end where a line ends, or where the input ends.
struct SplitLine {
  std::string_view line;
  std::size_t end_length;
};
SplitLine split_line(std::string_view bytes);

// Cuts a block into its lines one after another, each byte examined a bounded number of times
// whatever the line ends: the next LF and the next CR found are kept for every line before them,
// so that a block of lone CRs is not searched to its end for an LF once per line, nor a block of
// LFs for a CR. Its lines are those that split_line cuts one at a time from the front.
class LineSplitter {
 public:
  explicit LineSplitter(std::string_view bytes) : bytes_(bytes) {}

  bool done() const { return at_ == bytes_.size(); }
  // The next line, and moves past it and its line end. Not for a splitter that is done.
  SplitLine next();
  // How many bytes the searches have looked at so far: a bound that the tests hold.
  std::size_t examined() const { return examined_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  std::size_t next_lf_ = 0;  // the first LF at or after at_, or the end; searched when behind at_
  bool lf_known_ = false;
  std::size_t next_cr_ = 0;  // the same for the first CR
  bool cr_known_ = false;
  std::size_t examined_ = 0;
};

// How many bytes at the front of `bytes` are whole lines, line ends included. A CR as the very
// last byte is not yet a whole line end: the next byte may be its LF. The first `searched` bytes
// are known to hold no line end, and are not searched again.
std::size_t whole_lines_length(std::string_view bytes, std::size_t searched = 0);

// How many bytes at the front of `bytes`, which holds no whole line end, are sure to hold none
// when more bytes are added: all of them, but for a CR at the very end, which may be the start of
// a CR LF. What whole_lines_length may skip at its next call.
std::size_t searched_length(std::string_view bytes);

// Whether the line end of `split`, cut from the front of `bytes`, is a CR that is the last byte of
// `bytes`: an LF that comes first in the next bytes then belongs to it.
bool may_continue_line_end(std::string_view bytes, const SplitLine& split);

// How many lines `bytes` holds, which ends where a line ends: its LFs, and its CRs without an
// LF after them.
std::uint64_t count_lines(std::string_view bytes);

// The UTF-8 byte-order mark, skipped at the start of an input.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace sudoku

#endif  // SUDOKU_BATCH_LINE_SPLITTER_H_
