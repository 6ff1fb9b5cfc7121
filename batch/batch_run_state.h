// One run of the batch program, as its reading side (batch_run.cc) and its writing side
// (batch_run_output.cc) share it: the options, the chunks in flight, the workers and the counts.
#ifndef SUDOKU_BATCH_BATCH_RUN_STATE_H_
#define SUDOKU_BATCH_BATCH_RUN_STATE_H_

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_lines.h"
#include "batch/batch_run.h"
#include "batch/chunk_workers.h"
#include "batch/line_scanner.h"
#include "io/byte_io.h"
#include "io/utf16.h"

namespace sudoku::batch_internal {

using Clock = std::chrono::steady_clock;

// Messages about lines without a puzzle stop after this many, so that a wrong --field or a file
// that is no text gives a screenful rather than one message a line; one line then counts the rest.
constexpr std::uint64_t kMostLineMessages = 20;

class Run {
 public:
  Run(const BatchOptions& options, BatchOpener& opener, ByteSink& out, ByteSink& err)
      : options_(options), opener_(opener), out_(out), err_(err) {}

  int run();

 private:
  // How reading goes on after a line longer than a chunk.
  enum class AfterLongLine { kMore, kInputEnded, kStopped };

  void read_input(const std::string& name);
  AfterLongLine read_long_line(BatchInput& input, std::string& pending,
                               const std::string& display_name, std::uint64_t line_number,
                               bool& paused, bool& lf_may_follow);
  AfterLongLine read_long_header(BatchInput& input, std::string& pending,
                                 const std::string& display_name, bool& lf_may_follow);
  void submit(std::string bytes, const std::string& display_name, bool starts_input);
  // After a read that put bytes at `from` in `pending`: once an input's first two bytes are in,
  // a UTF-16 byte-order mark makes it read as the UTF-8 it stands for, from then on, and the
  // look of UTF-16 without a mark gets a message. False while the first two bytes are not in.
  bool decode_utf16(std::string& pending, std::size_t from, const std::string& display_name);
  // How much of `pending`, whose first `whole` bytes are whole lines, may be handed on: all of
  // them, but for the rows of a grid whose block is not yet whole, or under --field the lines of
  // a record whose quoted field is still open, which wait for the rest of it.
  std::size_t handable_length(std::string_view pending, std::size_t whole, bool at_start);
  // For --field with a name: finds the field in the input's first line, or says that it is not
  // there and stops reading the input.
  void find_field(std::string_view first_bytes, const std::string& display_name);
  void write_finished(bool wait_for_all);
  bool await_input(BatchInput& input, bool holding);
  // Whether fewer chunks are in flight than there are workers.
  bool worker_may_idle() const {
    return workers_ == nullptr || in_flight_.size() < workers_->count();
  }
  // Enough chunks ahead to keep every worker busy, and no more, so that memory stays bounded:
  // four a worker, so that the others go on while the oldest chunk waits for a worker that the
  // system has set aside for a while.
  std::size_t most_in_flight() const {
    return workers_ == nullptr ? 0 : kChunksPerWorker * workers_->count() + 1;
  }
  bool write_out(std::string_view bytes);
  void count(const BatchStats& stats, bool written);
  void write_problems(const std::string& display_name, const std::vector<LineProblem>& problems);
  void write_messages(std::string_view messages);
  void report_input_error(const std::string& display_name, int error);
  void show_progress(bool now);
  void clear_progress();

  const BatchOptions& options_;
  BatchOpener& opener_;
  ByteSink& out_;
  ByteSink& err_;
  std::deque<std::unique_ptr<Chunk>> in_flight_;  // in input order
  Spares spare_bytes_;                            // for chunks' bytes
  Spares spare_results_;                          // for their results
  ScheduleGroup group_;                           // for chunks solved on this thread
  std::deque<std::string> display_names_;         // of the inputs, kept once for their chunks
  std::unique_ptr<Workers> workers_;              // none for a single job
  std::string block_ = std::string(kReadBlock, '\0');
  BatchStats stats_;
  bool input_failed_ = false;
  std::uint64_t line_messages_ = 0;  // about lines without a puzzle, shown or not
  bool output_failed_ = false;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_progress_ = start_;
  std::uint64_t bytes_read_ = 0;
  std::size_t field_ = kFirstToken;      // of the input being read
  bool chunk_after_rows_ = false;        // the line before the next chunk was a row of a grid
  std::unique_ptr<Utf16Decoder> utf16_;  // for an input with a UTF-16 byte-order mark
  std::string input_start_;              // the first two bytes of the input, once in
  std::string decoded_;                  // a piece of a long line, decoded
  bool cut_after_rows_ = false;          // the same after what handable_length gave
  bool field_known_ = true;              // whether the input's field is known yet
  bool field_missing_ = false;           // no field of the name in the input's first line
  std::uint64_t next_line_number_ = 1;   // of the line after those written, in its input
  std::int64_t total_bytes_ = -1;        // of all inputs, when known
  std::size_t progress_width_ = 0;
};

}  // namespace sudoku::batch_internal

#endif  // SUDOKU_BATCH_BATCH_RUN_STATE_H_
