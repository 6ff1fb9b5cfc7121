// The worker threads' share of the address space, on the C libraries that let a program choose
// it; elsewhere the system's defaults stand.
#include "batch/worker_budget.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#if !defined(_WIN32)
#include <sys/resource.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#include <pthread.h>
#endif

namespace sudoku {

namespace {

// A worker needs little stack: one puzzle's boards at a time, well under 64 KiB (whole corpora
// run the same under `ulimit -s 16`). The usual default, the stack limit of often 8 MiB, would
// let a few dozen threads take all of a small address-space limit before a chunk is read.
constexpr std::size_t kWorkerStack = std::size_t{1} << 20;

// What glibc reserves for each malloc arena it makes, however little of it is used: a thread
// that allocates gets an arena of its own, up to eight per core, so sixteen workers reserve a
// gigabyte while they use a few megabytes.
constexpr std::size_t kArenaReservation = std::size_t{64} << 20;

// The address-space limit, or 0 when there is none.
std::size_t address_space_limit() {
#if defined(RLIMIT_AS)
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    return static_cast<std::size_t>(
        std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<std::size_t>::max()));
  }
#endif
  return 0;
}

}  // namespace

// The arenas may take a quarter of a limit, and the workers half of it. Thread starts take the
// space at once, and what exited threads leave is kept for the next, so the bounds come first.
void prepare_worker_threads() {
#if defined(__GLIBC__)
  pthread_attr_t attributes;
  if (pthread_getattr_default_np(&attributes) == 0) {
    std::size_t size = 0;
    if (pthread_attr_getstacksize(&attributes, &size) == 0 && size > kWorkerStack &&
        pthread_attr_setstacksize(&attributes, kWorkerStack) == 0) {
      pthread_setattr_default_np(&attributes);
    }
    pthread_attr_destroy(&attributes);
  }
  // With one arena, the program's own, the threads share it; the workers allocate once a chunk,
  // not once a puzzle, so they hardly wait for one another.
  if (const std::size_t limit = address_space_limit(); limit != 0) {
    const std::size_t arenas = std::max<std::size_t>(1, limit / 4 / kArenaReservation);
    mallopt(M_ARENA_MAX, static_cast<int>(std::min<std::size_t>(arenas, 64)));
  }
#endif
}

unsigned affordable_threads(std::size_t bytes_per_worker) {
  const std::size_t limit = address_space_limit();
  if (limit == 0) return std::numeric_limits<unsigned>::max();
  return static_cast<unsigned>(std::min<std::size_t>(limit / 2 / (kWorkerStack + bytes_per_worker),
                                                     std::numeric_limits<unsigned>::max()));
}

}  // namespace sudoku
