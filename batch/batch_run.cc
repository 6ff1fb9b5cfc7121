// The batch program's run: reading, cutting into chunks, solving on worker threads, and writing
// in input order.
#include "batch/batch_run.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <limits>
#include <mutex>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>

#include "batch/batch_lines.h"
#include "batch/csv_records.h"
#include "batch/grid_rows.h"
#include "batch/line_splitter.h"
#include "batch/worker_budget.h"
#include "command_names.h"
#include "io/character_names.h"
#include "io/error_words.h"
#include "io/utf16.h"

namespace sudoku {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadBlock = std::size_t{1} << 16;
// Messages about lines go out in blocks of about this size, whatever the number of lines.
constexpr std::size_t kMessageBlock = std::size_t{1} << 16;
constexpr auto kProgressEvery = std::chrono::milliseconds(250);
// Messages about lines without a puzzle stop after this many, so that a wrong --field or a file
// that is no text gives a screenful rather than one message a line; one line then counts the rest.
constexpr std::uint64_t kMostLineMessages = 20;
// Rows of a grid wait for the rest of their block in up to about this many bytes, which nine
// rows and their rules take many times over, however small the chunks.
constexpr std::size_t kLongestBlock = std::size_t{1} << 15;

// Some whole lines of one input, solved by a worker.
struct Chunk {
  std::string bytes;
  const std::string* display_name = nullptr;  // the input's, for the messages
  bool starts_input = false;                  // whether its first line is the input's first
  std::size_t field = kFirstToken;            // where the lines' puzzles are
  bool after_rows = false;                    // the line before it was a row of a grid
  bool header = false;                        // its first line is the header that names the field
  LinesResult result;
  bool done = false;
  bool out_of_memory = false;  // the worker ran out of memory on it
};

// The number a worker gives a chunk's first line. Only the writing thread knows the true one,
// from the lines written before it, so the reading thread need not count lines: it shifts the
// numbers in the messages when it writes them. Any number but 1 serves for a chunk in the middle
// of an input, as line 1 alone is read differently.
std::uint64_t provisional_first_line(const Chunk& chunk) { return chunk.starts_input ? 1 : 2; }

void solve(Chunk& chunk) {
  process_lines(chunk.bytes, provisional_first_line(chunk), chunk.field, chunk.header,
                chunk.after_rows, chunk.result);
}

// Chunks in flight for each worker, so that one worker set aside by the system does not hold up
// the others.
constexpr std::size_t kChunksPerWorker = 4;

// What a worker's chunks in flight may take: each chunk's bytes, read a block at a time past its
// size, its result of up to twice as many, and as much again in the buffers kept for the next
// chunks.
std::size_t worker_bytes(std::size_t chunk_bytes) {
  return kChunksPerWorker * 2 * 3 * (chunk_bytes + kReadBlock);
}

// Threads that solve the chunks handed to them, in any order.
class Workers {
 public:
  // Starts up to `count` threads: as many as the system gives, which may be none.
  Workers(unsigned count, std::size_t chunk_bytes) {
    prepare_worker_threads();
    count = std::min(count, affordable_threads(worker_bytes(chunk_bytes)));
    threads_.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
      try {
        threads_.emplace_back([this] { work(); });
      } catch (const std::system_error&) {
        break;  // a process limit, or no memory for another stack
      }
    }
  }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      queue_.clear();  // what nobody has started is not needed any more
    }
    ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void submit(Chunk& chunk) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(&chunk);
    }
    ready_.notify_one();
  }
  void wait(const Chunk& chunk) {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&chunk] { return chunk.done; });
  }
  std::size_t count() const { return threads_.size(); }
  // Raised each time a chunk is done.
  CompletionSignal& completions() { return completions_; }
  bool is_done(const Chunk& chunk) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return chunk.done;
  }

 private:
  void work() {
    for (;;) {
      Chunk* chunk = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        chunk = queue_.front();
        queue_.pop_front();
      }
      bool out_of_memory = false;
      try {
        solve(*chunk);
      } catch (const std::bad_alloc&) {
        out_of_memory = true;  // left to the thread that writes, in input order
      }
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        chunk->out_of_memory = out_of_memory;
        chunk->done = true;
      }
      done_.notify_all();
      completions_.raise();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::condition_variable done_;
  std::deque<Chunk*> queue_;
  bool stopping_ = false;
  CompletionSignal completions_;
  std::vector<std::thread> threads_;
};

// Buffers of chunks written out, kept for the chunks to come: a fresh buffer costs the system a
// page fault for every page that is first written, which on all cores took more time than
// reading the input. No more are kept than chunks are in flight, so memory stays bounded.
class Spares {
 public:
  // An empty string, with the room of a buffer given back if there is one.
  std::string take() {
    if (strings_.empty()) return {};
    std::string taken = std::move(strings_.back());
    strings_.pop_back();
    return taken;
  }
  void give(std::string&& string, std::size_t most) {
    if (strings_.size() >= most) return;
    string.clear();
    strings_.push_back(std::move(string));
  }

 private:
  std::vector<std::string> strings_;
};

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
    solve(*chunk);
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
      solve(front);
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

}  // namespace

int run_batch(const BatchOptions& options, BatchOpener& opener, ByteSink& out, ByteSink& err) {
  Run run(options, opener, out, err);
  return run.run();
}

}  // namespace sudoku
