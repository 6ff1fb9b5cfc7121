// What the worker threads may take of the process's address space: under a limit (`ulimit -v`)
// it is what they reserve, not what they use, that runs out first.
#ifndef SUDOKU_BATCH_WORKER_BUDGET_H_
#define SUDOKU_BATCH_WORKER_BUDGET_H_

#include <cstddef>

namespace sudoku {

// Makes the threads started from now on reserve no more than they need: a small stack each and,
// under an address-space limit, a share of a few malloc arenas instead of one each. Called once,
// before the workers start.
void prepare_worker_threads();

// How many workers half of the address space holds, each with its stack and `bytes_per_worker`
// for the chunks it keeps in flight; no bound when there is no limit. What the program itself
// maps, and the reading and writing thread's own buffers, need the other half.
unsigned affordable_threads(std::size_t bytes_per_worker);

}  // namespace sudoku

#endif  // SUDOKU_BATCH_WORKER_BUDGET_H_
