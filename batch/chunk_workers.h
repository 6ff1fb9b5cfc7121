// The chunks of whole lines that the batch program's run hands on, the threads that solve them
// in any order, and the buffers kept for the chunks to come.
#ifndef SUDOKU_BATCH_CHUNK_WORKERS_H_
#define SUDOKU_BATCH_CHUNK_WORKERS_H_

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "batch/batch_lines.h"
#include "batch/completion_signal.h"
#include "batch/line_scanner.h"

namespace sudoku {

// Inputs are read a block of this size at a time.
constexpr std::size_t kReadBlock = std::size_t{1} << 16;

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
inline std::uint64_t provisional_first_line(const Chunk& chunk) {
  return chunk.starts_input ? 1 : 2;
}

// Solves the chunk's lines on the calling thread, with the thread's buffers for groups of puzzles,
// which it keeps for its next chunk.
void solve(Chunk& chunk, ScheduleGroup& group);

// Chunks in flight for each worker, so that one worker set aside by the system does not hold up
// the others.
constexpr std::size_t kChunksPerWorker = 4;

// What a worker's chunks in flight may take: each chunk's bytes, read a block at a time past its
// size, its result of up to twice as many, and as much again in the buffers kept for the next
// chunks.
std::size_t worker_bytes(std::size_t chunk_bytes);

// Threads that solve the chunks handed to them, in any order.
class Workers {
 public:
  // Starts up to `count` threads: as many as the system gives, which may be none.
  Workers(unsigned count, std::size_t chunk_bytes);
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers();

  void submit(Chunk& chunk);
  void wait(const Chunk& chunk);
  std::size_t count() const { return threads_.size(); }
  // Raised each time a chunk is done.
  CompletionSignal& completions() { return completions_; }
  bool is_done(const Chunk& chunk);

 private:
  void work();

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

}  // namespace sudoku

#endif  // SUDOKU_BATCH_CHUNK_WORKERS_H_
