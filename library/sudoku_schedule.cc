// The C interface over the engine: one puzzle on the line engine, many on the batch engine that
// sudoku-batch's workers run, on threads of the call's own that share the puzzles in chunks.
// Nothing leaves the call: no exception, no thread, no setting of the process.
#include "sudoku_schedule.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "batch/batch_run.h"
#include "console/schedule.h"
#include "engine/batch_engine.h"
#include "engine/builds.h"
#include "engine/grid_line.h"
#include "engine/mask_board.h"
#include "library/run_many.h"
#include "sudoku_version.h"

namespace sudoku {

namespace {

constexpr std::size_t kCells = SUDOKU_SCHEDULE_CELLS;
static_assert(kCells == static_cast<std::size_t>(kCellCount));

// More threads than sudoku-batch may run would only hold more chunks at once.
constexpr unsigned kMostThreads = 256;
// Chunks for each thread, so that one thread set aside by the system does not hold up the rest.
constexpr std::size_t kChunksPerThread = 4;
// Chunks never smaller than this: each costs a hand-over between threads.
constexpr std::size_t kLeastChunk = 64;

// Reads the 81 bytes at `text` into `grid`, stopping at the first bad one (false).
bool read_puzzle(const char* text, Grid& grid) {
  for (std::size_t i = 0; i < kCells; ++i) {
    const int value = kCellValues[static_cast<unsigned char>(text[i])];
    if (value < 0) return false;
    grid[i / kUnitSize][i % kUnitSize] = value;
  }
  return true;
}

// The same for cells given as values: each must be 0 to 9. Row by row with no early exit, which
// the compiler turns into vector code: this runs on every puzzle of a call.
bool read_values(const char* values, Grid& grid) {
  unsigned largest = 0;
  for (int r = 0; r < kUnitSize; ++r) {
    for (int c = 0; c < kUnitSize; ++c) {
      const auto value = static_cast<unsigned char>(values[r * kUnitSize + c]);
      largest = std::max<unsigned>(largest, value);
      grid[r][c] = value;
    }
  }
  return largest <= 9;
}

// The line engine on one good puzzle; it allocates nothing.
int solve_puzzle(const Grid& puzzle, char* deterministic, char* random) {
  MaskBoard main_board, trial_board;
  const ScheduleResult schedule = run_schedule(puzzle, main_board, trial_board);
  write_grid_line(schedule.deterministic, deterministic);
  const Grid* random_result = random_grid(schedule.random, main_board.grid, trial_board.grid);
  if (random_result == nullptr) {
    std::memset(random, '0', kCells);
    return SUDOKU_SCHEDULE_NO_RANDOM;
  }
  write_grid_line(*random_result, random);
  return SUDOKU_SCHEDULE_RANDOM;
}

// One call of run_many, which its threads share.
struct ManyRun {
  const char* puzzles;
  std::size_t count;
  char* deterministic;
  char* random;
  signed char* status;
  CellForm form;
  std::size_t chunk;
  std::atomic<std::size_t> next_chunk{0};
  std::atomic<std::size_t> bad{0};

  // What a result's '0' to '9' become.
  char offset() const { return form == CellForm::kValues ? '0' : 0; }
  bool read(std::size_t i, Grid& grid) const {
    const char* cells = puzzles + i * kCells;
    return form == CellForm::kValues ? read_values(cells, grid) : read_puzzle(cells, grid);
  }
};

// A thread's buffers, kept from one chunk to the next: the good puzzles of a group, where each
// goes, and what the engine made of them.
struct ChunkBuffers {
  std::vector<Grid> puzzles;
  std::vector<std::size_t> index;
  std::vector<ScheduleOutcome> outcomes;
};

// Copies 81 digits into `to` in the run's form.
void copy_grid(const ManyRun& run, const char* digits, char* to) {
  const char offset = run.offset();
  for (std::size_t i = 0; i < kCells; ++i) to[i] = static_cast<char>(digits[i] - offset);
}

// Writes a grid's 81 values, as the batch engine gives them, into `to` in the run's form.
void write_grid(const ManyRun& run, const GridDigits& grid, char* to) {
  const char zero = static_cast<char>('0' - run.offset());
  for (int i = 0; i < kCellCount; ++i) to[i] = static_cast<char>(zero + grid[i]);
}

// Puzzles [begin, end) on the line engine, those that are not bad.
void solve_on_line_engine(ManyRun& run, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) {
    if (run.status[i] == SUDOKU_SCHEDULE_BAD) continue;
    Grid puzzle;
    run.read(i, puzzle);
    char deterministic[kCells], random[kCells];
    run.status[i] = static_cast<signed char>(solve_puzzle(puzzle, deterministic, random));
    copy_grid(run, deterministic, run.deterministic + i * kCells);
    copy_grid(run, random, run.random + i * kCells);
  }
}

// Puzzle i's grids and status from what the batch engine made of it.
void take_outcome(ManyRun& run, std::size_t i, const ScheduleOutcome& outcome) {
  write_grid(run, outcome.deterministic, run.deterministic + i * kCells);
  if (outcome.has_random) {
    write_grid(run, outcome.random, run.random + i * kCells);
    run.status[i] = SUDOKU_SCHEDULE_RANDOM;
  } else {
    std::memset(run.random + i * kCells, '0' - run.offset(), kCells);
    run.status[i] = SUDOKU_SCHEDULE_NO_RANDOM;
  }
}

// Puzzles [begin, end): each read once, a bad one marked, the good ones solved side by side by
// the batch engine that sudoku-batch's workers run, kScheduleGroup at a time, as they hand it
// their puzzles.
void solve_chunk(ManyRun& run, std::size_t begin, std::size_t end, ChunkBuffers& buffers) {
  try {
    buffers.puzzles.resize(kScheduleGroup);
    buffers.index.resize(kScheduleGroup);
    buffers.outcomes.resize(kScheduleGroup);
  } catch (...) {
    // Out of memory: the chunk is checked, then solved on the line engine, which needs none.
    std::size_t bad = 0;
    Grid unused;
    for (std::size_t i = begin; i < end; ++i) {
      const bool good = run.read(i, unused);
      run.status[i] = good ? SUDOKU_SCHEDULE_NO_RANDOM : SUDOKU_SCHEDULE_BAD;
      bad += good ? 0 : 1;
    }
    run.bad.fetch_add(bad, std::memory_order_relaxed);
    solve_on_line_engine(run, begin, end);
    return;
  }
  std::size_t bad = 0;
  std::size_t i = begin;
  while (i < end) {
    std::size_t held = 0;
    for (; i < end && held < kScheduleGroup; ++i) {
      if (run.read(i, buffers.puzzles[held])) {
        buffers.index[held++] = i;
      } else {
        run.status[i] = SUDOKU_SCHEDULE_BAD;
        ++bad;
      }
    }
    run_schedules(buffers.puzzles.data(), held, buffers.outcomes.data());
    for (std::size_t k = 0; k < held; ++k) {
      take_outcome(run, buffers.index[k], buffers.outcomes[k]);
    }
  }
  run.bad.fetch_add(bad, std::memory_order_relaxed);
}

void work(ManyRun& run) {
  ChunkBuffers buffers;
  for (;;) {
    const std::size_t chunk = run.next_chunk.fetch_add(1, std::memory_order_relaxed);
    if (chunk >= (run.count + run.chunk - 1) / run.chunk) return;
    const std::size_t begin = chunk * run.chunk;
    solve_chunk(run, begin, std::min(run.count, begin + run.chunk), buffers);
  }
}

}  // namespace

// The results are written by the threads, through the run that holds these pointers.
// NOLINTBEGIN(readability-non-const-parameter)
std::size_t run_many(const char* puzzles, std::size_t count, char* deterministic, char* random,
                     signed char* status, unsigned threads, CellForm form) {
  // NOLINTEND(readability-non-const-parameter)
  if (count == 0) return 0;
  unsigned wanted = threads != 0 ? threads : std::thread::hardware_concurrency();
  wanted = std::clamp(wanted, 1U, kMostThreads);
  // The chunks of sudoku-batch's workers, in puzzles, or smaller where there are too few
  // puzzles to keep every thread busy.
  const std::size_t batch_chunk = BatchOptions().chunk_bytes / (kCells + 1);
  const std::size_t even_share = count / (std::size_t{wanted} * kChunksPerThread);
  ManyRun run{puzzles,
              count,
              deterministic,
              random,
              status,
              form,
              std::clamp(even_share, kLeastChunk, batch_chunk)};
  const std::size_t chunks = (count + run.chunk - 1) / run.chunk;
  const auto helpers = static_cast<unsigned>(std::min<std::size_t>(wanted, chunks) - 1);
  std::vector<std::thread> started;
  try {
    started.reserve(helpers);
    for (unsigned i = 0; i < helpers; ++i) started.emplace_back([&run] { work(run); });
  } catch (...) {
    // No memory or no more threads: those started, and this one, do the work.
  }
  work(run);
  for (std::thread& thread : started) thread.join();
  return run.bad.load(std::memory_order_relaxed);
}

}  // namespace sudoku

extern "C" {

int sudoku_schedule_run(const char* puzzle, char* deterministic, char* random) {
  sudoku::Grid grid;
  if (!sudoku::read_puzzle(puzzle, grid)) return SUDOKU_SCHEDULE_BAD;
  return sudoku::solve_puzzle(grid, deterministic, random);
}

size_t sudoku_schedule_run_many(const char* puzzles, size_t count, char* deterministic,
                                char* random, signed char* status, unsigned threads) {
  return sudoku::run_many(puzzles, count, deterministic, random, status, threads,
                          sudoku::CellForm::kCharacters);
}

const char* sudoku_schedule_version(void) { return SUDOKU_VERSION; }

const char* sudoku_schedule_engine(void) {
  switch (sudoku::engine_build()) {
    case sudoku::KernelBuild::kAvx512:
      return "AVX-512";
    case sudoku::KernelBuild::kAvx2:
      return "AVX2";
    case sudoku::KernelBuild::kBase:
      break;
  }
  return "base";
}

}  // extern "C"
