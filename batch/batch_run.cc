// The batch program's run: its inputs read in order, a block at a time, and cut into chunks of
// whole lines, which the writing side (batch_run_output.cc) hands on and writes in input order.
#include "batch/batch_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string_view>

#include "batch/batch_lines.h"
#include "batch/batch_run_state.h"
#include "batch/csv_records.h"
#include "batch/grid_rows.h"
#include "batch/line_splitter.h"
#include "command_names.h"
#include "io/character_names.h"
#include "io/error_words.h"
#include "io/utf16.h"

namespace sudoku {

namespace batch_internal {

// Rows of a grid wait for the rest of their block in up to about this many bytes, which nine
// rows and their rules take many times over, however small the chunks.
constexpr std::size_t kLongestBlock = std::size_t{1} << 15;

int Run::run() {
  std::vector<std::string> inputs = options_.inputs;
  if (inputs.empty()) inputs.emplace_back("-");
  total_bytes_ = 0;
  for (const std::string& name : inputs) {
    const std::int64_t size = opener_.size(name);
    total_bytes_ = size < 0 || total_bytes_ < 0 ? -1 : total_bytes_ + size;
  }
  const unsigned jobs = std::max(options_.jobs, 1U);
  if (jobs > 1) {
    // Threads that cannot be started leave fewer workers, or this thread alone.
    workers_ = std::make_unique<Workers>(jobs, options_.chunk_bytes);
    if (workers_->count() == 0) workers_.reset();
  }
  for (const std::string& name : inputs) {
    if (output_failed_) break;
    read_input(name);
  }
  if (!output_failed_) write_finished(true);
  workers_.reset();
  clear_progress();
  if (line_messages_ > kMostLineMessages && !output_failed_) {
    const std::uint64_t more = line_messages_ - kMostLineMessages;
    write_messages(SUDOKU_BATCH_COMMAND ": " + std::to_string(more) + " more " +
                   (more == 1 ? "line" : "lines") + " without a puzzle, not shown\n");
  }
  if (options_.stats) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    const auto rate =
        static_cast<std::uint64_t>(seconds > 0 ? static_cast<double>(stats_.puzzles) / seconds : 0);
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.3f", seconds);
    write_bytes(err_, "puzzles read: " + std::to_string(stats_.puzzles) +
                          "\ndeterministic results complete: " +
                          std::to_string(stats_.deterministic_complete) +
                          "\nrandom results printed: " + std::to_string(stats_.random_printed) +
                          ", complete: " + std::to_string(stats_.random_complete) +
                          "\nneither result complete: " + std::to_string(stats_.neither_complete) +
                          "\nlines without a puzzle: " + std::to_string(stats_.no_puzzle) +
                          "\nelapsed: " + elapsed + " s, " + std::to_string(rate) + " puzzles/s\n");
  }
  if (output_failed_ || input_failed_) return kBatchFailed;
  return stats_.no_puzzle > 0 ? kBatchNoPuzzle : kBatchSuccess;
}

void Run::read_input(const std::string& name) {
  display_names_.push_back(name == "-" ? "(standard input)" : escaped_controls(name));
  const std::string& display_name = display_names_.back();
  field_ = options_.field;
  field_known_ = options_.field_name.empty();
  field_missing_ = false;
  chunk_after_rows_ = false;
  utf16_.reset();
  input_start_.clear();
  int error = 0;
  const std::unique_ptr<BatchInput> input = opener_.open(name, error);
  if (input == nullptr) {
    write_finished(true);
    report_input_error(display_name, error);
    return;
  }
  // Read, not handed on yet; starts at the start of a line. Reads go straight into it, and its
  // whole lines are handed on as they stand, so that a byte is copied once after the system's
  // read however many threads there are.
  std::string pending = spare_bytes_.take();
  pending.reserve(options_.chunk_bytes + kReadBlock);
  // How much of `pending` is known to hold no line end, so that a line that comes a few bytes
  // at a time is not searched again from its end for every read.
  std::size_t searched = 0;
  bool at_start = true;        // nothing of this input is handed on yet
  bool lf_may_follow = false;  // a line read piece by piece ended in a CR that ended its read
  bool ended = false;
  while (!ended && !output_failed_) {
    const std::size_t before = pending.size();
    pending.resize(before + kReadBlock);
    const long count = input->read(pending.data() + before, kReadBlock);
    pending.resize(before + static_cast<std::size_t>(std::max(count, 0L)));
    if (count < 0) {
      if (!pending.empty()) submit(std::move(pending), display_name, at_start);
      write_finished(true);
      report_input_error(display_name, input->error());
      return;
    }
    if (count == 0) {
      if (utf16_ != nullptr) finish_utf16(*utf16_, pending);
      break;
    }
    bytes_read_ += static_cast<std::uint64_t>(count);
    if (!decode_utf16(pending, before, display_name)) continue;
    if (lf_may_follow && pending.size() > before && pending[before] == '\n') {
      pending.erase(before, 1);
    }
    lf_may_follow = false;
    // A read that gives less than it could, with nothing more to read at once, means that the
    // input pauses (a pipe, a terminal): the whole lines so far are handed on as soon as a worker
    // may be idle, and written as they are solved while the next bytes are waited for.
    bool paused = static_cast<std::size_t>(count) < kReadBlock && !input->ready();
    for (;;) {
      while ((paused && worker_may_idle()) || pending.size() >= options_.chunk_bytes) {
        const std::size_t whole = whole_lines_length(pending, searched);
        const std::size_t cut = handable_length(pending, whole, at_start);
        if (cut > 0) {
          std::string rest = spare_bytes_.take();
          rest.reserve(options_.chunk_bytes + kReadBlock);
          rest.assign(pending, cut);
          pending.resize(cut);
          submit(std::move(pending), display_name, at_start);
          chunk_after_rows_ = cut_after_rows_;
          if (field_missing_) return;
          pending = std::move(rest);
          at_start = false;
        }
        // What is left holds no line end, but for a CR at its end that may become one; or it
        // holds the rows of a block, which wait for more.
        searched = cut == whole ? searched_length(pending) : 0;
        // A line that may be a row of a grid is never taken alone, however small the chunks.
        if (pending.size() < std::max(options_.chunk_bytes, kLongestRow + 1) || cut < whole) break;
        // One line longer than a chunk: taken on its own, piece by piece, once everything
        // before it is out, since a comment goes out as it comes.
        write_finished(true);
        if (output_failed_) return;
        const std::uint64_t line_number = at_start ? 1 : next_line_number_;
        const AfterLongLine after =
            read_long_line(*input, pending, display_name, line_number, paused, lf_may_follow);
        next_line_number_ = line_number + 1;
        chunk_after_rows_ = false;
        at_start = false;
        searched = 0;
        if (after == AfterLongLine::kStopped) return;
        if (after == AfterLongLine::kInputEnded) {
          ended = true;
          break;
        }
      }
      if (ended || !paused) break;
      const bool holding =
          handable_length(pending, whole_lines_length(pending, searched), at_start) > 0;
      if (await_input(*input, holding)) break;
    }
  }
  if (!pending.empty()) submit(std::move(pending), display_name, at_start);
}

Run::AfterLongLine Run::read_long_line(BatchInput& input, std::string& pending,
                                       const std::string& display_name, std::uint64_t line_number,
                                       bool& paused, bool& lf_may_follow) {
  if (!field_known_) return read_long_header(input, pending, display_name, lf_may_follow);
  LineScanner scanner(line_number == 1, field_);
  std::string held;      // the line so far, while it may still be copied through
  bool copying = false;  // a comment, written out as it comes
  const auto take = [&](std::string_view piece) {
    scanner.feed(piece);
    if (copying) {
      if (!options_.json) write_out(piece);
    } else if (scanner.is_comment()) {
      if (!options_.json) {
        write_out(held);
        write_out(piece);
      }
      held = std::string();
      copying = true;
    } else if (scanner.may_be_copied()) {
      held += piece;
    } else if (!held.empty()) {
      held = std::string();
    }
  };
  // Its first piece is what is pending: no line end, but perhaps a CR as its last byte.
  std::string first_piece = std::move(pending);
  pending.clear();
  std::string_view piece = first_piece;
  if (line_number == 1 && piece.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    piece.remove_prefix(kByteOrderMark.size());
  }
  AfterLongLine after = AfterLongLine::kMore;
  int error = 0;
  for (;;) {
    const SplitLine split = split_line(piece);
    take(split.line);
    if (split.end_length > 0) {
      const std::size_t end = split.line.size() + split.end_length;
      lf_may_follow = may_continue_line_end(piece, split);
      pending.assign(piece.substr(end));
      break;
    }
    if (output_failed_) return AfterLongLine::kStopped;
    const long count = input.read(block_.data(), block_.size());
    if (count < 0) error = input.error();
    if (count == 0 && utf16_ != nullptr) {
      // What is left of a UTF-16 unit at the end is one more character of the line.
      decoded_.clear();
      finish_utf16(*utf16_, decoded_);
      if (!decoded_.empty()) {
        piece = decoded_;
        continue;
      }
    }
    if (count <= 0) {
      after = count < 0 ? AfterLongLine::kStopped : AfterLongLine::kInputEnded;
      break;
    }
    bytes_read_ += static_cast<std::uint64_t>(count);
    paused = static_cast<std::size_t>(count) < block_.size();
    piece = std::string_view(block_.data(), static_cast<std::size_t>(count));
    if (utf16_ != nullptr) {
      decoded_.clear();
      utf16_to_utf8(*utf16_, piece, decoded_);
      piece = decoded_;
    }
  }
  scanner.finish();
  LinesResult result;
  result.json = options_.json;
  if (copying) {
    ++result.stats.lines;
    if (!options_.json) result.out = "\n";
  } else {
    append_line_result(scanner, held, line_number, result);
  }
  const bool written = write_out(with_line_numbers(result, 0));
  write_problems(display_name, result.problems);
  count(result.stats, written);
  if (error != 0) report_input_error(display_name, error);
  return output_failed_ ? AfterLongLine::kStopped : after;
}

// A header longer than a chunk, which names the field: held whole, since its field may be its
// last, and copied through once the field is found.
Run::AfterLongLine Run::read_long_header(BatchInput& input, std::string& pending,
                                         const std::string& display_name, bool& lf_may_follow) {
  std::string header;
  const std::string first_piece = std::move(pending);
  pending.clear();
  std::string_view piece = first_piece;
  AfterLongLine after = AfterLongLine::kMore;
  int error = 0;
  try {
    for (;;) {
      const SplitLine split = split_line(piece);
      header += split.line;
      if (split.end_length > 0) {
        lf_may_follow = may_continue_line_end(piece, split);
        pending.assign(piece.substr(split.line.size() + split.end_length));
        break;
      }
      const long count = input.read(block_.data(), block_.size());
      if (count < 0) error = input.error();
      if (count <= 0) {
        after = count < 0 ? AfterLongLine::kStopped : AfterLongLine::kInputEnded;
        break;
      }
      bytes_read_ += static_cast<std::uint64_t>(count);
      piece = std::string_view(block_.data(), static_cast<std::size_t>(count));
      if (utf16_ != nullptr) {
        decoded_.clear();
        utf16_to_utf8(*utf16_, piece, decoded_);
        piece = decoded_;
      }
    }
  } catch (const std::bad_alloc&) {
    header = std::string();
    input_failed_ = true;
    write_messages(SUDOKU_BATCH_COMMAND ": " + display_name +
                   ": the first line is too long to hold\n");
    return AfterLongLine::kStopped;
  }
  find_field(header, display_name);
  if (field_missing_) return AfterLongLine::kStopped;
  std::string_view line = header;
  if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    line.remove_prefix(kByteOrderMark.size());
  }
  BatchStats stats;
  stats.lines = 1;
  const bool written = options_.json || (write_out(line) && write_out("\n"));
  count(stats, written);
  if (error != 0) report_input_error(display_name, error);
  return output_failed_ ? AfterLongLine::kStopped : after;
}

void Run::find_field(std::string_view first_bytes, const std::string& display_name) {
  std::string_view header = first_bytes.substr(0, first_bytes.find_first_of("\r\n"));
  if (header.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    header.remove_prefix(kByteOrderMark.size());
  }
  field_ = find_named_field(header, options_.field_name);
  field_known_ = true;
  if (field_ != kFirstToken) return;
  field_missing_ = true;
  input_failed_ = true;
  write_finished(true);
  write_messages("sudoku-batch: " + display_name + ": no field named '" +
                 escaped_controls(options_.field_name) + "' in the first line\n");
}

bool Run::decode_utf16(std::string& pending, std::size_t from, const std::string& display_name) {
  if (input_start_.size() < 2) {
    input_start_.append(pending, from, 2 - std::min<std::size_t>(2, input_start_.size()));
    if (input_start_.size() < 2) return false;
    const Utf16Order order = utf16_mark(input_start_);
    if (order != Utf16Order::kNone) {
      utf16_ = std::make_unique<Utf16Decoder>(Utf16Decoder{order});
      from = 0;  // nothing of the input is handed on yet
    } else if (looks_like_utf16(input_start_)) {
      write_finished(true);
      write_messages(SUDOKU_BATCH_COMMAND ": " + display_name + ": " + std::string(kSaveAsUtf8) +
                     "\n");
    }
  }
  if (utf16_ == nullptr) return true;
  const std::string raw = pending.substr(from);
  pending.resize(from);
  utf16_to_utf8(*utf16_, raw, pending);
  return true;
}

std::size_t Run::handable_length(std::string_view pending, std::size_t whole, bool at_start) {
  cut_after_rows_ = false;
  if (whole == 0) return whole;
  // A block that does not end (rules without end between its rows), or a record whose quote
  // does not close, is cut, so that memory stays bounded: the chunk's end then ends it.
  if (pending.size() >= 2 * std::max(options_.chunk_bytes, kLongestBlock)) return whole;
  if (options_.field != kFirstToken || !options_.field_name.empty()) {
    return record_boundary(pending.substr(0, whole));
  }
  BlockState state;
  state.after_rows = chunk_after_rows_;
  const std::size_t cut = block_boundary(pending.substr(0, whole), at_start, state);
  cut_after_rows_ = state.after_rows;
  return cut;
}

}  // namespace batch_internal

int run_batch(const BatchOptions& options, BatchOpener& opener, ByteSink& out, ByteSink& err) {
  batch_internal::Run run(options, opener, out, err);
  return run.run();
}

}  // namespace sudoku
