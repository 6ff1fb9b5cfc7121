// The shared library's C interface: a puzzle with a known solution, the statuses of bad puzzles
// mixed with good ones, and sudoku_schedule_run_many called from several threads at once (run
// under ThreadSanitizer by the tsan preset), against sudoku_schedule_run one by one.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sudoku_schedule.h"
#include "tests/support/corpus.h"

namespace sudoku {

namespace {

constexpr std::size_t kCells = SUDOKU_SCHEDULE_CELLS;

// A puzzle that the deterministic pass solves, and its unique solution.
constexpr char kPuzzle[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr char kSolution[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

std::string corpus_lines(std::size_t most) {
  std::vector<CorpusPuzzle> corpus;
  std::string error;
  if (!load_corpus("diabolical.txt", corpus, error)) return {};
  std::string lines;
  for (std::size_t i = 0; i < corpus.size() && i < most; ++i) lines += corpus[i].line;
  return lines;
}

TEST(ScheduleLibraryTest, SolvesAPuzzleWithAKnownSolution) {
  std::string deterministic(kCells, 'x'), random(kCells, 'x');
  EXPECT_EQ(sudoku_schedule_run(kPuzzle, deterministic.data(), random.data()),
            SUDOKU_SCHEDULE_RANDOM);
  EXPECT_EQ(deterministic, kSolution);
  EXPECT_EQ(random, kSolution);
}

// Bad puzzles among good ones: each is flagged and left unwritten, the count is theirs, and the
// good ones around them get their results.
TEST(ScheduleLibraryTest, RunManyFlagsEachBadPuzzleAndSolvesTheRest) {
  struct Case {
    std::string puzzle;
    int status;
  };
  const std::string good = kPuzzle;
  // Each bad puzzle is the good one with one byte changed.
  const auto with_byte = [&good](std::size_t cell, char byte) {
    std::string puzzle = good;
    puzzle[cell] = byte;
    return puzzle;
  };
  const std::vector<Case> cases = {
      {good, SUDOKU_SCHEDULE_RANDOM},
      {with_byte(40, '\0'), SUDOKU_SCHEDULE_BAD},
      {with_byte(0, 'x'), SUDOKU_SCHEDULE_BAD},
      {good, SUDOKU_SCHEDULE_RANDOM},
      {std::string(2, '1') + std::string(79, '0'), SUDOKU_SCHEDULE_NO_RANDOM},
      {with_byte(80, ' '), SUDOKU_SCHEDULE_BAD},
  };
  std::string puzzles;
  for (const Case& c : cases) puzzles += c.puzzle;
  std::string deterministic(cases.size() * kCells, 'x'), random(cases.size() * kCells, 'x');
  std::vector<signed char> status(cases.size(), 7);
  EXPECT_EQ(sudoku_schedule_run_many(puzzles.data(), cases.size(), deterministic.data(),
                                     random.data(), status.data(), 4),
            3U);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(status[i], cases[i].status) << "puzzle " << i;
    const std::string first = deterministic.substr(i * kCells, kCells);
    const std::string second = random.substr(i * kCells, kCells);
    if (cases[i].status == SUDOKU_SCHEDULE_BAD) {
      EXPECT_EQ(first + second, std::string(2 * kCells, 'x')) << "puzzle " << i;
    } else if (cases[i].status == SUDOKU_SCHEDULE_NO_RANDOM) {
      EXPECT_EQ(second, std::string(kCells, '0')) << "puzzle " << i;
    } else {
      EXPECT_EQ(first, kSolution) << "puzzle " << i;
    }
  }
  EXPECT_EQ(sudoku_schedule_run_many(nullptr, 0, nullptr, nullptr, nullptr, 0), 0U);
}

// Several callers at once, each on threads of its own, with chunks smaller and larger than the
// number of threads asks for: every result is sudoku_schedule_run's.
TEST(ScheduleLibraryTest, RunManyFromSeveralThreadsAgreesWithRun) {
  const std::string puzzles = corpus_lines(3000);
  if (puzzles.empty()) GTEST_SKIP() << "no corpus diabolical.txt";
  const std::size_t count = puzzles.size() / kCells;
  std::string deterministic(puzzles.size(), '\0'), random(puzzles.size(), '\0');
  std::vector<signed char> status(count);
  for (std::size_t i = 0; i < count; ++i) {
    status[i] = static_cast<signed char>(sudoku_schedule_run(puzzles.data() + i * kCells,
                                                             deterministic.data() + i * kCells,
                                                             random.data() + i * kCells));
  }
  struct Caller {
    unsigned threads = 0;
    std::size_t count = 0;
    std::string deterministic, random;
    std::vector<signed char> status;
    std::size_t bad = 99;
  };
  // Threads asked for, and puzzles.
  const std::vector<std::pair<unsigned, std::size_t>> calls = {
      {0, count}, {3, count}, {1, 100}, {64, 1000}, {5, 1}};
  std::vector<Caller> callers(calls.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    callers[i].threads = calls[i].first;
    callers[i].count = calls[i].second;
  }
  std::vector<std::thread> threads;
  for (Caller& caller : callers) {
    caller.deterministic.assign(caller.count * kCells, '\0');
    caller.random.assign(caller.count * kCells, '\0');
    caller.status.assign(caller.count, 7);
    threads.emplace_back([&caller, &puzzles] {
      caller.bad =
          sudoku_schedule_run_many(puzzles.data(), caller.count, caller.deterministic.data(),
                                   caller.random.data(), caller.status.data(), caller.threads);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const Caller& caller : callers) {
    SCOPED_TRACE("threads " + std::to_string(caller.threads));
    EXPECT_EQ(caller.bad, 0U);
    EXPECT_EQ(caller.deterministic, deterministic.substr(0, caller.count * kCells));
    EXPECT_EQ(caller.random, random.substr(0, caller.count * kCells));
    EXPECT_EQ(caller.status, std::vector<signed char>(
                                 status.begin(), status.begin() + static_cast<long>(caller.count)));
  }
}

}  // namespace

}  // namespace sudoku
