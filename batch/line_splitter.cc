// Cutting the batch program's input into lines at LF, CR LF and lone CR.
#include "batch/line_splitter.h"

#include <algorithm>
#include <cstring>

namespace sudoku {

SplitLine split_line(std::string_view bytes) {
  const char* const start = bytes.data();
  const char* const end = start + bytes.size();
  // memchr for the LF is fast; a CR, rare in most files, is looked for only before it.
  const void* lf = std::memchr(start, '\n', bytes.size());
  const char* stop = lf != nullptr ? static_cast<const char*>(lf) : end;
  const void* cr = std::memchr(start, '\r', static_cast<std::size_t>(stop - start));
  if (cr != nullptr) {
    const char* at = static_cast<const char*>(cr);
    const bool crlf = at + 1 < end && at[1] == '\n';
    return {bytes.substr(0, static_cast<std::size_t>(at - start)), crlf ? 2U : 1U};
  }
  if (lf == nullptr) return {bytes, 0};
  return {bytes.substr(0, static_cast<std::size_t>(stop - start)), 1};
}

namespace {

// The first `target` in bytes[from, to), or `to`; adds the bytes looked at to `examined`.
std::size_t find_byte(std::string_view bytes, std::size_t from, std::size_t to, char target,
                      std::size_t& examined) {
  const void* hit = std::memchr(bytes.data() + from, target, to - from);
  const std::size_t at =
      hit == nullptr ? to : static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data());
  examined += (hit == nullptr ? at : at + 1) - from;
  return at;
}

}  // namespace

SplitLine LineSplitter::next() {
  const std::size_t size = bytes_.size();
  if (!lf_known_ || next_lf_ < at_) {
    next_lf_ = find_byte(bytes_, at_, size, '\n', examined_);
    lf_known_ = true;
  }
  // The next CR is kept in the same way: a block without one, as most are, is searched for it
  // once, not once a line.
  if (!cr_known_ || next_cr_ < at_) {
    next_cr_ = find_byte(bytes_, at_, size, '\r', examined_);
    cr_known_ = true;
  }
  const std::size_t cr = next_cr_;
  const std::size_t start = at_;
  std::size_t end_length = 0;
  if (cr < next_lf_) {
    end_length = cr + 1 < size && bytes_[cr + 1] == '\n' ? 2 : 1;
    at_ = cr + end_length;
    return {bytes_.substr(start, cr - start), end_length};
  }
  end_length = next_lf_ < size ? 1 : 0;
  at_ = next_lf_ + end_length;
  return {bytes_.substr(start, next_lf_ - start), end_length};
}

std::size_t whole_lines_length(std::string_view bytes, std::size_t searched) {
  if (!bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
  if (bytes.size() <= searched) return 0;
  const std::size_t last = bytes.substr(searched).find_last_of("\r\n");
  return last == std::string_view::npos ? 0 : searched + last + 1;
}

std::size_t searched_length(std::string_view bytes) {
  return bytes.empty() || bytes.back() != '\r' ? bytes.size() : bytes.size() - 1;
}

bool may_continue_line_end(std::string_view bytes, const SplitLine& split) {
  return split.end_length == 1 && split.line.size() + 1 == bytes.size() && bytes.back() == '\r';
}

std::uint64_t count_lines(std::string_view bytes) {
  auto lines = static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  for (std::size_t at = bytes.find('\r'); at != std::string_view::npos;
       at = bytes.find('\r', at + 1)) {
    if (at + 1 == bytes.size() || bytes[at + 1] != '\n') ++lines;
  }
  return lines;
}

}  // namespace sudoku
