// The batch program's run, its writing side: chunks handed to the workers or solved at once, their
// results written in input order, the messages about lines and inputs, and the progress line.
#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

#include "batch/batch_lines.h"
#include "batch/batch_run_state.h"
#include "command_names.h"
#include "io/error_words.h"

namespace sudoku::batch_internal {

// Messages about lines go out in blocks of about this size, whatever the number of lines.
constexpr std::size_t kMessageBlock = std::size_t{1} << 16;
constexpr auto kProgressEvery = std::chrono::milliseconds(250);

void Run::submit(std::string bytes, const std::string& display_name, bool starts_input) {
  if (!field_known_) find_field(bytes, display_name);
  if (field_missing_) return;
  auto chunk = std::make_unique<Chunk>();
  chunk->bytes = std::move(bytes);
  chunk->display_name = &display_name;
  chunk->starts_input = starts_input;
  chunk->field = field_;
  chunk->after_rows = chunk_after_rows_;
  chunk->header = starts_input && !options_.field_name.empty();
  chunk->result.out = spare_results_.take();
  chunk->result.json = options_.json;
  if (workers_ == nullptr) {
    solve(*chunk, group_);
    chunk->done = true;
    in_flight_.push_back(std::move(chunk));
    write_finished(false);
    return;
  }
  workers_->submit(*chunk);
  in_flight_.push_back(std::move(chunk));
  write_finished(false);
  while (in_flight_.size() > most_in_flight() && !output_failed_) {
    workers_->wait(*in_flight_.front());
    write_finished(false);
  }
}

void Run::write_finished(bool wait_for_all) {
  while (!in_flight_.empty() && !output_failed_) {
    Chunk& front = *in_flight_.front();
    if (workers_ != nullptr) {
      if (wait_for_all) {
        workers_->wait(front);
      } else if (!workers_->is_done(front)) {
        return;
      }
    }
    if (front.starts_input) next_line_number_ = 1;
    if (front.out_of_memory) {
      // Solved again here, where the memory the others hold may have been given back; if it
      // runs out here too, the run ends.
      front.result = LinesResult();
      front.result.json = options_.json;
      solve(front, group_);
    }
    const std::uint64_t shift = next_line_number_ - provisional_first_line(front);
    for (LineProblem& problem : front.result.problems) problem.line_number += shift;
    next_line_number_ += front.result.stats.lines;
    const bool written = write_out(front.result.record_lines.empty()
                                       ? std::string_view(front.result.out)
                                       : std::string_view(with_line_numbers(front.result, shift)));
    write_problems(*front.display_name, front.result.problems);
    count(front.result.stats, written);
    const std::size_t kept = most_in_flight() + 1;
    spare_bytes_.give(std::move(front.bytes), kept);
    spare_results_.give(std::move(front.result.out), kept);
    in_flight_.pop_front();
    show_progress(false);
  }
}

// Writes the chunks in flight as they are solved while the input pauses. True when the input has
// more bytes or nothing is left to write; false when lines are `holding` and a worker may be
// idle, so that they are handed on. A line that comes alone is answered at once, and a pipe fed in
// small writes neither leaves the workers idle nor cuts its lines into small chunks.
bool Run::await_input(BatchInput& input, bool holding) {
  for (;;) {
    write_finished(false);
    if (output_failed_) return true;
    if (holding && worker_may_idle()) return false;
    if (in_flight_.empty()) return true;
    const CompletionSignal& completions = workers_->completions();
    if (!completions.valid()) {
      write_finished(true);
      return !holding;
    }
    if (input.wait_ready(completions)) return true;
    completions.clear();
  }
}

// True when the bytes went out; once the output has failed nothing more is written.
bool Run::write_out(std::string_view bytes) {
  if (output_failed_) return false;
  if (bytes.empty() || write_bytes(out_, bytes)) return true;
  output_failed_ = true;
  const int error = write_error(out_);
  write_messages(std::string(SUDOKU_BATCH_COMMAND ": cannot write the output") +
                 (error != 0 ? ": " + strerror_words(error) : std::string()) + "\n");
  return false;
}

// The summary counts the results that were written: lines whose output could not be written
// were still read, but neither their results nor their lines without a puzzle count.
void Run::count(const BatchStats& stats, bool written) {
  if (written) {
    stats_.add(stats);
    return;
  }
  stats_.lines += stats.lines;
  stats_.puzzles += stats.puzzles;
}

void Run::write_problems(const std::string& display_name,
                         const std::vector<LineProblem>& problems) {
  // Once the output has failed, that failure is the one thing left to report.
  if (output_failed_ || problems.empty()) return;
  std::string text;
  for (const LineProblem& problem : problems) {
    if (++line_messages_ > kMostLineMessages) continue;
    append_problem_message(display_name, problem, text);
    if (text.size() >= kMessageBlock) {
      write_messages(text);
      text.clear();
    }
  }
  write_messages(text);
}

void Run::report_input_error(const std::string& display_name, int error) {
  write_messages(SUDOKU_BATCH_COMMAND ": " + display_name + ": " + strerror_words(error) + "\n");
  input_failed_ = true;
}

void Run::write_messages(std::string_view messages) {
  if (messages.empty()) return;
  clear_progress();
  write_bytes(err_, messages);
}

void Run::show_progress(bool now) {
  if (!options_.progress) return;
  const Clock::time_point time = Clock::now();
  if (!now && time - last_progress_ < kProgressEvery) return;
  last_progress_ = time;
  const double seconds = std::chrono::duration<double>(time - start_).count();
  std::string text = std::to_string(stats_.lines) + " lines, " +
                     std::to_string(static_cast<std::uint64_t>(
                         seconds > 0 ? static_cast<double>(stats_.lines) / seconds : 0)) +
                     " lines/s";
  if (total_bytes_ > 0) {
    const auto percent =
        std::min<std::uint64_t>(100, bytes_read_ * 100 / static_cast<std::uint64_t>(total_bytes_));
    text += ", " + std::to_string(percent) + "%";
  }
  const std::size_t width = text.size();
  if (width < progress_width_) text.append(progress_width_ - width, ' ');
  progress_width_ = width;
  std::string line = "\r";
  line += text;
  write_bytes(err_, line);
}

void Run::clear_progress() {
  if (progress_width_ == 0) return;
  std::string blank(progress_width_ + 2, ' ');
  blank.front() = blank.back() = '\r';
  write_bytes(err_, blank);
  progress_width_ = 0;
}

}  // namespace sudoku::batch_internal
