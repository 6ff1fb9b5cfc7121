// The worker threads of the batch program's run, and the solving of one chunk.
#include "batch/chunk_workers.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

#include "batch/cache_lines.h"
#include "batch/worker_budget.h"

namespace sudoku {

void solve(Chunk& chunk, ScheduleGroup& group) {
  std::swap(chunk.result.group, group);
  process_lines(chunk.bytes, provisional_first_line(chunk), chunk.field, chunk.header,
                chunk.after_rows, chunk.result);
  std::swap(chunk.result.group, group);
}

std::size_t worker_bytes(std::size_t chunk_bytes) {
  return kChunksPerWorker * 2 * 3 * (chunk_bytes + kReadBlock);
}

Workers::Workers(unsigned count, std::size_t chunk_bytes) {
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

Workers::~Workers() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();  // what nobody has started is not needed any more
  }
  ready_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::submit(Chunk& chunk) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(&chunk);
  }
  ready_.notify_one();
}

void Workers::wait(const Chunk& chunk) {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&chunk] { return chunk.done; });
}

bool Workers::is_done(const Chunk& chunk) {
  const std::lock_guard<std::mutex> lock(mutex_);
  return chunk.done;
}

void Workers::work() {
  ScheduleGroup group;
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
      solve(*chunk, group);
      // The reading thread writes these bytes again for a later chunk.
      drop_from_caches(chunk->bytes.data(), chunk->bytes.size());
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

}  // namespace sudoku
