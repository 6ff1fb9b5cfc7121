// The batch run when memory runs out on a worker thread: the chunk is solved again by the thread
// that writes, in input order, and the output is the same bytes as on one thread. The allocator
// that refuses the workers replaces the global one, which is why this test is a program of its own.
#include <gtest/gtest.h>

#include <string>

#include "batch/batch_run.h"
#include "tests/refusing_allocator.h"
#include "tests/support/batch_strings.h"

namespace sudoku {

namespace {

TEST(BatchMemory, ChunksThatWorkersCannotSolveAreSolvedByTheWritingThread) {
  const std::string puzzle =
      "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
  std::string input;
  for (int i = 0; i < 3000; ++i) input += (i % 7 == 3 ? "x" : puzzle) + "\n";
  StringOpener opener;
  opener.files["-"] = input;
  BatchOptions options;
  options.chunk_bytes = 4096;  // many chunks in flight at once
  ByteSink one_out;
  ByteSink one_err;
  options.jobs = 1;
  const int one_status = run_batch(options, opener, one_out, one_err);
  ASSERT_EQ(one_status, kBatchNoPuzzle);

  ByteSink out;
  ByteSink err;
  options.jobs = 4;
  refuse_other_threads();
  const int status = run_batch(options, opener, out, err);
  allow_all_threads();
  EXPECT_EQ(status, one_status);
  EXPECT_EQ(out.text, one_out.text);
  EXPECT_EQ(err.text, one_err.text);
}

}  // namespace

}  // namespace sudoku
