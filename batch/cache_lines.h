// Bytes that one thread has read handed back out of its caches, for another thread to write.
#ifndef SUDOKU_BATCH_CACHE_LINES_H_
#define SUDOKU_BATCH_CACHE_LINES_H_

#include <cstddef>

namespace sudoku {

// Drops the cache lines of `size` bytes at `bytes` from every core's caches, where the processor
// has an instruction for it (x86); elsewhere it does nothing. A chunk's bytes are read by the
// worker that solves it and then written again by the reading thread for a later chunk. Lines
// still held in the worker's caches would make each of those writes wait for the other core
// (on the 15-core EPYC of doc/performance.md, the reading thread's first writes into a chunk took
// five times as long as on one thread, and that thread sets the pace of a fast run); lines
// dropped come from memory at its full rate.
void drop_from_caches(const char* bytes, std::size_t size);

}  // namespace sudoku

#endif  // SUDOKU_BATCH_CACHE_LINES_H_
