// What one input line of the batch program holds: a puzzle in its first token (or in the field
// that --field names, or as 81 cells parted by commas), a line to copy through (a comment, or a
// header such as a CSV file's), a blank line, or no puzzle. The line may come in pieces, so that
// a line of any length is looked at in constant memory.
#ifndef SUDOKU_BATCH_LINE_SCANNER_H_
#define SUDOKU_BATCH_LINE_SCANNER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/board.h"

namespace sudoku {

enum class LineKind { kPuzzle, kCopy, kBlank, kNoPuzzle };

// What is wrong with a line without a puzzle, small enough to keep one per line of a chunk.
struct LineProblem {
  enum class Kind : std::uint8_t {
    kNoToken,
    kBadCharacter,
    kWrongLength,
    kUnclosedQuote,  // a quote opens a field and nothing closes it
    kAfterQuote,     // a character other than a blank or a separator after a closing quote
    kShortGrid,      // a grid on nine lines that ends before its ninth row
  };
  std::uint64_t line_number = 0;
  // The token's characters, or where the bad one is (from 1); for a quote, the number of the
  // field it is in, or 0 for the puzzle's own; for a grid, its rows.
  std::uint64_t count = 0;
  Kind kind = Kind::kNoToken;
  // The bad character's bytes: a UTF-8 character, or one byte that is no character.
  std::uint8_t size = 0;
  unsigned char bytes[4] = {};
};

// Appends "NAME:LINE: what is wrong" and a line end.
void append_problem_message(std::string_view display_name, const LineProblem& problem,
                            std::string& text);

// Copies through a line is only what fits in this many bytes: a comment whose '#' comes later,
// or a longer first line without a digit, is looked at as a puzzle line. This bounds what a line
// read in pieces has to hold before it knows whether it is copied.
constexpr std::size_t kLongestCopyDecision = 4096;

// The field a line's puzzle is read from: kFirstToken for the first token of the line, as
// sudoku-batch reads it by default; else the field of that number, counted from 1, of a line
// whose fields are parted by commas, semicolons or tabs (--field).
constexpr std::size_t kFirstToken = 0;

class LineScanner {
 public:
  // `opens_input`: the line is the first of its input, where a line without a digit is a header.
  explicit LineScanner(bool opens_input, std::size_t field = kFirstToken)
      : opens_input_(opens_input), field_(field) {}

  // The next bytes of the line, without its line end.
  void feed(std::string_view bytes);
  // Once all of the line has been fed.
  void finish();

  // Whether the line so far is a comment: it is copied whatever follows.
  bool is_comment() const { return state_ == State::kComment; }
  // Whether the line so far may still be copied through, once its end shows whether it is.
  bool may_be_copied() const;

  // What the line held, once finished.
  LineKind kind() const;
  // The puzzle, for kPuzzle.
  const Grid& puzzle() const { return is_cell_list() ? list_.puzzle : puzzle_; }
  // What is wrong, for kNoPuzzle.
  LineProblem problem(std::uint64_t line_number) const;

 private:
  enum class State : std::uint8_t { kLeading, kToken, kAfterToken, kComment };
  // Where a field stands with its quotes: none, inside them, just after a quote inside them
  // (which closes them unless another quote follows), or after the closing quote.
  enum class Quote : std::uint8_t { kNone, kOpen, kQuoteSeen, kClosed };
  // A character of the line, multi-byte forms read: a cell's value, or one of these.
  static constexpr int kBlankCharacter = -1;
  static constexpr int kSeparator = -2;
  static constexpr int kOther = -3;

  // A whole character: what it reads as, and its bytes.
  struct LineChar {
    int reads_as = kOther;
    std::uint8_t size = 0;
    unsigned char bytes[4] = {};
  };

  // The line as 81 cells parted by commas or semicolons, "5,3,.,.,7,…", as far as it goes.
  struct CellList {
    bool possible = true;
    bool after_cell = false;  // a cell since the last separator
    std::size_t cells = 0;
    Grid puzzle{};
  };

  bool done() const;
  void decode(unsigned char byte);
  void flush_held();
  void handle(const LineChar& ch);
  void note_list(const LineChar& ch);
  void end_field(const LineChar& ch);
  void take(const LineChar& ch);
  void take_quoted(const LineChar& ch);
  void add_to_token(const LineChar& ch);
  void quote_problem(LineProblem::Kind kind, const LineChar& ch);
  bool is_cell_list() const;

  bool opens_input_;
  std::size_t field_;
  State state_ = State::kLeading;
  std::size_t bytes_ = 0;
  bool digit_seen_ = false;
  bool line_blank_ = true;  // nothing but blanks so far
  // The bytes of a UTF-8 character so far, how many it has, and the range of the next one.
  unsigned char held_[4] = {};
  std::uint8_t held_count_ = 0;
  std::uint8_t held_size_ = 0;
  unsigned char next_low_ = 0x80;
  unsigned char next_high_ = 0xBF;
  // The field the line is in (from 1), whether it holds anything but blanks yet, and its quotes.
  std::size_t current_field_ = 1;
  bool field_started_ = false;
  Quote quote_ = Quote::kNone;
  // Blanks inside quotes after the token's last character, which count only if another follows;
  // the first of them, for the message.
  std::size_t held_blanks_ = 0;
  LineChar first_held_blank_;
  // A fault in the quotes, which the line's message names before any other.
  bool quote_fault_ = false;
  LineProblem::Kind quote_fault_kind_ = LineProblem::Kind::kNoToken;
  std::size_t quote_fault_field_ = 0;
  LineChar quote_fault_char_;
  CellList list_;
  std::size_t token_length_ = 0;  // in characters
  Grid puzzle_{};
  // The first character of the token that is not a digit or a stop, and where it is (from 1).
  bool bad_found_ = false;
  LineChar bad_;
  std::size_t bad_at_ = 0;
};

// The common line, ASCII blanks and then 81 ASCII digits and dots ending the token, read at
// once: true with the puzzle in `puzzle`. False means the line needs a LineScanner.
bool scan_plain_puzzle(std::string_view line, Grid& puzzle);

// The number (from 1) of the field of a header line whose name, without its quotes and blanks,
// is `name` in any case; 0 when there is none.
std::size_t find_named_field(std::string_view header, std::string_view name);

}  // namespace sudoku

#endif  // SUDOKU_BATCH_LINE_SCANNER_H_
