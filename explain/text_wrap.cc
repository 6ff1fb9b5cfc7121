// Lines that fit a terminal.
#include "explain/text_wrap.h"

#include <cstddef>
#include <cstdint>

namespace sudoku {

namespace {

// One character of UTF-8 text: where it starts, how many bytes it takes and its code point.
struct Character {
  std::size_t at;
  std::size_t size;
  std::uint32_t code;
};

Character character_at(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  std::size_t size = 1;
  std::uint32_t code = byte;
  if (byte >= 0xF0) {
    size = 4;
    code = byte & 0x07U;
  } else if (byte >= 0xE0) {
    size = 3;
    code = byte & 0x0FU;
  } else if (byte >= 0xC0) {
    size = 2;
    code = byte & 0x1FU;
  }
  if (at + size > text.size()) return {at, 1, byte};
  for (std::size_t i = 1; i < size; ++i)
    code = (code << 6U) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
  return {at, size, code};
}

bool is_wide(std::uint32_t code) {
  return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
         (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
         (code >= 0xFFE0 && code <= 0xFFE6) || (code >= 0x20000 && code <= 0x3FFFD);
}

// Punctuation that a line must not begin with: it closes what comes before it.
bool closes_phrase(std::uint32_t code) {
  switch (code) {
    case 0x3001:  // 、
    case 0x3002:  // 。
    case 0xFF0C:  // ，
    case 0xFF1A:  // ：
    case 0xFF1B:  // ；
    case 0xFF09:  // ）
    case 0x300D:  // 」
    case 0x201D:  // ”
      return true;
    default:
      return false;
  }
}

// Punctuation that a line must not end with: it opens what comes after it.
bool opens_phrase(std::uint32_t code) { return code == 0xFF08 || code == 0x300C || code == 0x201C; }

int width_of(std::uint32_t code) { return is_wide(code) ? 2 : 1; }

}  // namespace

int display_width(std::string_view text) {
  int width = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Character ch = character_at(text, at);
    width += width_of(ch.code);
    at += ch.size;
  }
  return width;
}

std::vector<std::string> wrap_text(std::string_view text, int width, int indent) {
  std::vector<std::string> lines;
  std::string line;
  int line_width = 0;
  std::size_t break_at = std::string::npos;  // a byte of `line` the line may end before
  bool break_is_space = false;
  std::uint32_t previous = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Character ch = character_at(text, at);
    at += ch.size;
    if (ch.code == ' ') {
      // "第 4、5、6 步" stays on one line: no break after 第 or before 步.
      const bool held =
          previous == 0x7B2C || (at < text.size() && character_at(text, at).code == 0x6B65);
      if (!held) {
        break_at = line.size();
        break_is_space = true;
      }
    } else if (is_wide(ch.code) && is_wide(previous) && !closes_phrase(ch.code) &&
               !opens_phrase(previous) && !line.empty()) {
      break_at = line.size();
      break_is_space = false;
    }
    previous = ch.code;
    line.append(text.substr(ch.at, ch.size));
    line_width += width_of(ch.code);
    if (line_width <= width || break_at == std::string::npos) continue;
    // The line is too long: end it at the last place it may end, and carry the rest over.
    std::string rest = line.substr(break_at + (break_is_space ? 1 : 0));
    line.resize(break_at);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    line = std::string(static_cast<std::size_t>(indent), ' ') + rest;
    line_width = display_width(line);
    break_at = std::string::npos;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace sudoku
