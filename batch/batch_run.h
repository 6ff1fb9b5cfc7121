// The batch program's run over its inputs: lines read in order, cut into chunks of whole lines
// that worker threads solve, and the results written back in input order, so that the output is
// the same bytes whatever the number of threads. Memory stays bounded whatever the input: a line
// too long for a chunk is looked at piece by piece.
#ifndef SUDOKU_BATCH_BATCH_RUN_H_
#define SUDOKU_BATCH_BATCH_RUN_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "batch/completion_signal.h"
#include "io/byte_io.h"

namespace sudoku {

constexpr int kBatchSuccess = 0;
constexpr int kBatchNoPuzzle = 1;  // some line held no puzzle
constexpr int kBatchFailed = 2;    // an input could not be read, the output not written, or
                                   // memory ran out

// One input, read a block at a time.
class BatchInput {
 public:
  virtual ~BatchInput() = default;
  // Up to `size` bytes: 0 at the end, -1 when reading failed.
  virtual long read(char* buffer, std::size_t size) = 0;
  // The error number of a failed read.
  virtual int error() const = 0;
  // Whether a read would give bytes at once. An input that cannot tell says no, so that after a
  // short read what came so far is answered before the next read, which may wait.
  virtual bool ready() { return false; }
  // Waits until a read would give bytes at once (true) or `completions` is raised (false). An
  // input that cannot wait for both waits for the completions alone when it is not ready.
  virtual bool wait_ready(const CompletionSignal& completions) {
    if (ready()) return true;
    completions.wait();
    return false;
  }
};

// Opens the inputs by name; "-" is standard input.
class BatchOpener {
 public:
  virtual ~BatchOpener() = default;
  // Null, with the error number in `error`, when the input cannot be opened.
  virtual std::unique_ptr<BatchInput> open(const std::string& name, int& error) = 0;
  // The size in bytes, or -1 when it is not known before reading (a pipe, a terminal).
  virtual std::int64_t size(const std::string& name) = 0;
};

struct BatchOptions {
  unsigned jobs = 1;
  bool stats = false;               // a summary on the error sink at the end
  bool progress = false;            // a progress line on the error sink while it runs
  bool json = false;                // JSON Lines, a record for each puzzle or line without one
  std::vector<std::string> inputs;  // names; none means standard input
  // The field each line's puzzle is read from (line_scanner.h), or, when `field_name` is set,
  // the field of that name in the first line of each input.
  std::size_t field = 0;
  std::string field_name;
  // Lines are cut into chunks of about this many bytes; a longer line is read piece by piece.
  std::size_t chunk_bytes = std::size_t{1} << 17;
};

// Returns kBatchSuccess, kBatchNoPuzzle or kBatchFailed.
int run_batch(const BatchOptions& options, BatchOpener& opener, ByteSink& out, ByteSink& err);

}  // namespace sudoku

#endif  // SUDOKU_BATCH_BATCH_RUN_H_
