// Classifying a line of the batch program's input, piece by piece.
#include "batch/line_scanner.h"

namespace {

bool is_space(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f'; }

bool is_cell(char ch) { return (ch >= '0' && ch <= '9') || ch == '.'; }

// A byte as it can be shown in an ASCII message.
std::string shown(int ch) {
  std::string text;
  if (ch > 0x20 && ch < 0x7F && ch != '\'') {
    text += static_cast<char>(ch);
  } else {
    constexpr char kHex[] = "0123456789ABCDEF";
    text += "\\x";
    text += kHex[ch >> 4];
    text += kHex[ch & 0xF];
  }
  return text;
}

}  // namespace

void LineScanner::feed(std::string_view bytes) {
  if (bytes.empty()) return;
  if (bytes_ == 0) comment_ = bytes.front() == '#';
  bytes_ += bytes.size();
  if (comment_ || token_ended_) return;
  for (const char ch : bytes) {
    if (is_space(ch)) {
      if (token_started_) {
        token_ended_ = true;
        return;
      }
      continue;
    }
    token_started_ = true;
    if (token_length_ < kPuzzleLength) token_[token_length_] = ch;
    ++token_length_;
    if (bad_character_ < 0 && !is_cell(ch)) {
      bad_character_ = static_cast<unsigned char>(ch);
      bad_at_ = token_length_;
    }
  }
}

LineKind LineScanner::kind() const {
  if (bytes_ == 0 || comment_) return LineKind::kCopy;
  if (token_length_ == kPuzzleLength && bad_character_ < 0) return LineKind::kPuzzle;
  return LineKind::kNoPuzzle;
}

Grid LineScanner::puzzle() const {
  Grid grid{};
  for (std::size_t i = 0; i < kPuzzleLength; ++i) {
    grid[i / kUnitSize][i % kUnitSize] = token_[i] == '.' ? 0 : token_[i] - '0';
  }
  return grid;
}

std::string LineScanner::problem() const {
  if (!token_started_) return "no puzzle on the line";
  if (bad_character_ >= 0) {
    return "character " + std::to_string(bad_at_) + " of the puzzle, '" + shown(bad_character_) +
           "', is not a digit or '.'";
  }
  return "the puzzle has " + std::to_string(token_length_) +
         (token_length_ == 1 ? " character, not 81" : " characters, not 81");
}
