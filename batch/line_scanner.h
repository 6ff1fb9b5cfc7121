// What one input line of the batch program holds: a puzzle in its first token, a line to copy
// through (empty, or a comment starting with '#'), or no puzzle. The line may come in pieces,
// so that a line of any length is looked at in constant memory.
#ifndef SUDOKU_BATCH_LINE_SCANNER_H_
#define SUDOKU_BATCH_LINE_SCANNER_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/board.h"

enum class LineKind { kPuzzle, kCopy, kNoPuzzle };

class LineScanner {
 public:
  // The next bytes of the line, without its line end.
  void feed(std::string_view bytes);

  // What the line held, once all of it has been fed.
  LineKind kind() const;
  // The puzzle, for kPuzzle: '0' or '.' for an empty cell.
  Grid puzzle() const;
  // What is wrong, for kNoPuzzle.
  std::string problem() const;

 private:
  static constexpr std::size_t kPuzzleLength = 81;

  std::size_t bytes_ = 0;
  bool comment_ = false;
  bool token_started_ = false;
  bool token_ended_ = false;
  std::size_t token_length_ = 0;
  char token_[kPuzzleLength] = {};
  // The first character of the token that is not a digit or '.', and where it is (from 1).
  int bad_character_ = -1;
  std::size_t bad_at_ = 0;
};

#endif  // SUDOKU_BATCH_LINE_SCANNER_H_
