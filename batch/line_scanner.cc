// Classifying a line of the batch program's input, piece by piece: ASCII, and in UTF-8 the
// full-width digits, the full-width and ideographic stops for an empty cell, and the ideographic
// space as a blank.
#include "batch/line_scanner.h"

#include <array>
#include <cstdio>

#include "engine/grid_line.h"
#include "io/full_width.h"

namespace sudoku {

namespace {

bool is_ascii_blank(unsigned char byte) {
  return byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f';
}

// A byte as it can be shown in an ASCII message.
std::string escaped_byte(int byte) {
  std::string text;
  if (byte > 0x20 && byte < 0x7F && byte != '\'') {
    text += static_cast<char>(byte);
  } else {
    constexpr char kHex[] = "0123456789ABCDEF";
    text += "\\x";
    text += kHex[byte >> 4];
    text += kHex[byte & 0xF];
  }
  return text;
}

}  // namespace

void append_problem_message(std::string_view display_name, const LineProblem& problem,
                            std::string& text) {
  text += display_name;
  text += ':';
  text += std::to_string(problem.line_number);
  text += ": ";
  switch (problem.kind) {
    case LineProblem::Kind::kNoToken:
      text += "no puzzle on the line";
      break;
    case LineProblem::Kind::kBadCharacter: {
      // Formatted from one literal, which the binary holds whole: a short literal appended
      // alone is copied in eight-byte pieces, and "characte" then reads as a misspelling to
      // the package's spelling check.
      char position[64];
      std::snprintf(position, sizeof position, "character %llu of the puzzle, '",
                    static_cast<unsigned long long>(problem.count));
      text += position;
      text += escaped_byte(problem.byte);
      text += "', is not a digit or '.'";
      break;
    }
    case LineProblem::Kind::kWrongLength:
      text += "the puzzle has ";
      text += std::to_string(problem.count);
      text += problem.count == 1 ? " character" : " characters";
      text += ", not 81";
      break;
  }
  text += '\n';
}

void LineScanner::feed(std::string_view bytes) {
  for (const char ch : bytes) {
    if (state_ == State::kComment) break;
    if (state_ == State::kAfterToken && (!opens_input_ || digit_seen_)) break;
    const auto byte = static_cast<unsigned char>(ch);
    ++bytes_;
    if (held_count_ == 0 && byte < 0x80) {
      if (kCellValues[byte] >= 0) {
        digit_seen_ = digit_seen_ || byte != '.';
        take(kCellValues[byte], byte);
      } else if (is_ascii_blank(byte)) {
        take(kBlankCharacter, byte);
      } else if (byte == ',' || byte == ';') {
        take(kSeparator, byte);
      } else {
        take(kOther, byte);
      }
      continue;
    }
    // A byte of a full-width form, or of another character.
    held_[held_count_] = byte;
    const int twin = full_width_twin(TextEncoding::kUtf8, held_, held_count_ + 1);
    if (twin == kFullWidthStart) {
      ++held_count_;
      continue;
    }
    if (twin != kNotFullWidth) {
      held_count_ = 0;
      digit_seen_ = digit_seen_ || (twin >= '0' && twin <= '9');
      take(twin == ' ' ? kBlankCharacter : kCellValues[static_cast<std::size_t>(twin)], held_[0]);
      continue;
    }
    // Not one of them: the held bytes are characters of their own, and this byte starts anew.
    const std::size_t held = held_count_;
    held_count_ = 0;
    if (held == 0) {
      take(kOther, byte);
      continue;
    }
    for (std::size_t i = 0; i < held; ++i) take(kOther, held_[i]);
    --bytes_;
    feed(std::string_view(&ch, 1));
  }
}

void LineScanner::finish() {
  const std::size_t held = held_count_;
  held_count_ = 0;
  for (std::size_t i = 0; i < held; ++i) take(kOther, held_[i]);
}

void LineScanner::take(int character, unsigned char byte) {
  switch (state_) {
    case State::kLeading:
      if (character == kBlankCharacter) return;
      if (byte == '#' && bytes_ <= kLongestCopyDecision) {
        state_ = State::kComment;
        return;
      }
      state_ = State::kToken;
      if (character == kSeparator) {
        state_ = State::kAfterToken;
        return;
      }
      break;
    case State::kToken:
      if (character == kBlankCharacter || character == kSeparator) {
        state_ = State::kAfterToken;
        return;
      }
      break;
    case State::kAfterToken:
    case State::kComment:
      return;
  }
  ++token_length_;
  if (character < 0) {
    if (bad_byte_ < 0) {
      bad_byte_ = byte;
      bad_at_ = token_length_;
    }
  } else if (token_length_ <= kCellCount) {
    const std::size_t cell = token_length_ - 1;
    puzzle_[cell / kUnitSize][cell % kUnitSize] = character;
  }
}

bool LineScanner::may_be_copied() const {
  if (state_ == State::kComment) return true;
  if (bytes_ > kLongestCopyDecision) return false;
  return state_ == State::kLeading || (opens_input_ && !digit_seen_);
}

LineKind LineScanner::kind() const {
  if (state_ == State::kComment) return LineKind::kCopy;
  if (state_ == State::kLeading) return LineKind::kBlank;
  if (token_length_ == kCellCount && bad_byte_ < 0) return LineKind::kPuzzle;
  if (opens_input_ && !digit_seen_ && bytes_ <= kLongestCopyDecision) return LineKind::kCopy;
  return LineKind::kNoPuzzle;
}

LineProblem LineScanner::problem(std::uint64_t line_number) const {
  LineProblem problem;
  problem.line_number = line_number;
  if (token_length_ == 0) {
    problem.kind = LineProblem::Kind::kNoToken;
  } else if (bad_byte_ >= 0) {
    problem.kind = LineProblem::Kind::kBadCharacter;
    problem.count = bad_at_;
    problem.byte = static_cast<std::uint8_t>(bad_byte_);
  } else {
    problem.kind = LineProblem::Kind::kWrongLength;
    problem.count = token_length_;
  }
  return problem;
}

bool scan_plain_puzzle(std::string_view line, Grid& puzzle) {
  std::size_t start = 0;
  while (start < line.size() && is_ascii_blank(static_cast<unsigned char>(line[start]))) ++start;
  if (line.size() - start < kCellCount) return false;
  if (line.size() - start > kCellCount) {
    const auto next = static_cast<unsigned char>(line[start + kCellCount]);
    if (!is_ascii_blank(next) && next != ',' && next != ';') return false;
  }
  return read_grid_line(line.data() + start, puzzle);
}

}  // namespace sudoku
