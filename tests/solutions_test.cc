// The complete search that says how many solutions a puzzle has: on hand-made boards, on every
// puzzle of both corpora against its verified solution, and against qqwing, an independent
// solver, on boards with one, several and no solutions.
#include "explain/solutions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/board_text.h"
#include "tests/support/corpus.h"

namespace sudoku {
namespace {

// The puzzle of the README, whose one solution is known.
const BoardRows kPuzzle = {"53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
                           "7...2...6", ".6....28.", "...419..5", "....8..79"};
const BoardRows kSolution = {"534678912", "672195348", "198342567", "859761423", "426853791",
                             "713924856", "961537284", "287419635", "345286179"};

TEST(Solutions, HandMadeBoards) {
  const struct {
    const char* name;
    BoardRows rows;
    int count;
  } cases[] = {
      {"the README's puzzle", kPuzzle, 1},
      {"its solution", kSolution, 1},
      // Without the 7 of row 9 the 1s and 7s of rows 2 and 9, columns 7 and 8, can swap.
      {"a given less",
       {"53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1", "7...2...6", ".6....28.",
        "...419..5", "....8...9"},
       2},
      {"the empty grid",
       {".........", ".........", ".........", ".........", ".........", ".........", ".........",
        ".........", "........."},
       2},
      {"two 5s in row 1",
       {"553.7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1", "7...2...6", ".6....28.",
        "...419..5", "....8..79"},
       0},
      // No repeat, but row 1's last cell can hold nothing: 1 to 8 are in its row, 9 in its
      // column.
      {"a cell with no candidate",
       {"12345678.", "........9", ".........", ".........", ".........", ".........", ".........",
        ".........", "........."},
       0},
  };
  for (const auto& c : cases) {
    const SolutionCount found = count_solutions(grid_from_rows(c.rows));
    EXPECT_EQ(found.count, c.count) << c.name;
    EXPECT_FALSE(found.cut_short) << c.name;
    if (c.count == 1) {
      EXPECT_EQ(rows_of(found.solution), rows_of(kSolution)) << c.name;
    }
  }
}

TEST(Solutions, AValueOutsideTheDigitsHasNoSolution) {
  Grid grid = grid_from_rows(kPuzzle);
  grid[0][2] = 10;
  EXPECT_EQ(count_solutions(grid).count, 0);
  grid[0][2] = -1;
  EXPECT_EQ(count_solutions(grid).count, 0);
}

// The bound is on the digits tried, so it cuts the same search at the same place every time.
TEST(Solutions, TheNodeBoundCutsTheSearchShortAndSaysSo) {
  const Grid empty{};
  const SolutionCount cut = count_solutions(empty, 40);
  EXPECT_TRUE(cut.cut_short);
  EXPECT_EQ(cut.count, 0);
  EXPECT_EQ(cut.nodes, 40);
  const SolutionCount whole = count_solutions(empty);
  EXPECT_FALSE(whole.cut_short);
  EXPECT_EQ(whole.count, 2);
}

class SolutionsCorpusTest : public ::testing::TestWithParam<const char*> {};

// Every puzzle of the corpora has one solution, the one the corpus gives, well within the bound.
TEST_P(SolutionsCorpusTest, EveryPuzzleHasItsOneSolution) {
  std::vector<CorpusPuzzle> puzzles;
  std::string error;
  ASSERT_TRUE(load_corpus(GetParam(), puzzles, error)) << error;
  std::int64_t most_nodes = 0;
  for (const CorpusPuzzle& puzzle : puzzles) {
    const SolutionCount found = count_solutions(puzzle.puzzle);
    ASSERT_EQ(found.count, 1) << puzzle.line;
    ASSERT_EQ(found.solution, puzzle.solution) << puzzle.line;
    most_nodes = std::max(most_nodes, found.nodes);
  }
  EXPECT_LT(most_nodes * 10, kSolutionNodeBound) << "the bound is too near real puzzles";
}

INSTANTIATE_TEST_SUITE_P(
    Corpora, SolutionsCorpusTest, ::testing::Values("eased.txt", "diabolical.txt"),
    [](const auto& info) {
      return std::string(info.param).substr(0, std::string(info.param).find('.'));
    });

// qqwing's count for each puzzle of `lines`, read from its output: 0, 1, or the number of
// solutions; empty when qqwing cannot be run.
std::vector<int> qqwing_counts(const std::vector<std::string>& lines) {
  const std::string input = ::testing::TempDir() + "qqwing_input.txt";
  {
    std::ofstream file(input);
    for (const std::string& line : lines) file << line << '\n';
  }
  std::vector<int> counts;
  const std::string command =
      std::string(SUDOKU_QQWING) + " --solve --count-solutions --one-line < " + input;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return counts;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    const std::string line = buffer;
    if (line.rfind("Puzzle is not possible", 0) == 0) counts.push_back(0);
    if (line.rfind("There are no solutions", 0) == 0) counts.push_back(0);
    if (line.rfind("The solution to the puzzle is unique", 0) == 0) counts.push_back(1);
    int n = 0;
    if (std::sscanf(buffer, "There are %d solutions", &n) == 1) counts.push_back(n);
  }
  pclose(pipe);
  return counts;
}

// qqwing as the configure found it: empty where it found none.
bool has_qqwing() { return SUDOKU_QQWING[0] != '\0'; }

// The puzzles of both corpora, and boards with several solutions and with none that qqwing can
// count (it counts every solution, so none with very many).
TEST(Solutions, AgreeWithQqwing) {
  if (!has_qqwing())
    GTEST_SKIP() << "qqwing was not found when configuring (Debian package qqwing)";
  std::vector<std::string> lines = {
      // The README's puzzle less its last givens: 2, 3, 6 and 4006 solutions.
      "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8...9",
      "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5........9",
      "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419............",
      "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28...................",
      // None: a repeated given, and a cell that can hold nothing.
      "553.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
      "12345678.........9...............................................................",
  };
  for (const char* corpus : {"eased.txt", "diabolical.txt"}) {
    std::vector<CorpusPuzzle> puzzles;
    std::string error;
    ASSERT_TRUE(load_corpus(corpus, puzzles, error)) << error;
    for (const CorpusPuzzle& puzzle : puzzles) lines.push_back(puzzle.line);
  }
  const std::vector<int> counts = qqwing_counts(lines);
  ASSERT_EQ(counts.size(), lines.size()) << "qqwing's output could not be read";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    for (char& ch : line) ch = ch == '.' ? '0' : ch;
    const SolutionCount found = count_solutions(grid_from_line(line));
    EXPECT_EQ(found.count, std::min(counts[i], 2)) << lines[i];
  }
}

}  // namespace
}  // namespace sudoku
