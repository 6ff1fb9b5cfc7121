// Properties that every run over real puzzles must keep, judged against their known solutions.
#include "tests/support/corpus.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/schedule.h"
#include "engine/board.h"
#include "engine/mask_board.h"
#include "reference/reference_engine.h"
#include "reference/reference_schedule.h"
#include "tests/support/board_text.h"
#include "tests/support/dialogue_run.h"
#include "tests/support/grid_complete.h"

namespace sudoku {

namespace {

// Each test runs over one corpus file, named by the parameter.
class CorpusTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string error;
    if (!load_corpus(GetParam(), puzzles_, error)) FAIL() << error;
  }
  std::vector<CorpusPuzzle> puzzles_;
};

// The cells, as " (r,c)" each, where `wrong(value, reference value)` holds; "" when none.
template <typename Wrong>
std::string cells_where(const Grid& grid, const Grid& reference, Wrong wrong) {
  std::string cells;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (wrong(grid[r][c], reference[r][c])) {
        cells += " (" + std::to_string(r) + "," + std::to_string(c) + ")";
      }
    }
  }
  return cells;
}

// Cells where `grid` holds a digit other than the solution's.
std::string wrong_cells(const Grid& grid, const Grid& solution) {
  return cells_where(grid, solution,
                     [](std::int32_t v, std::int32_t s) { return v != 0 && v != s; });
}

// Givens of the puzzle that `grid` no longer holds.
std::string lost_givens(const Grid& grid, const Grid& puzzle) {
  return cells_where(grid, puzzle, [](std::int32_t v, std::int32_t p) { return p != 0 && v != p; });
}

// Singles are sound: on a puzzle with a unique solution, every digit any sweep places is the
// solution's, so placed digits never change and givens are never lost.
TEST_P(CorpusTest, EverySweepPlacesOnlySolutionDigits) {
  for (const CorpusPuzzle& p : puzzles_) {
    CandidateCube cube;
    init_cube(cube);
    Grid grid = p.puzzle;
    for (int sweep = 1; sweep <= kSweepsPerPass; ++sweep) {
      propagate(cube, grid);
      ASSERT_EQ(wrong_cells(grid, p.solution), "") << p.line << " after sweep " << sweep;
      ASSERT_EQ(lost_givens(grid, p.puzzle), "") << p.line << " after sweep " << sweep;
    }
  }
}

// Reads nine printed grid lines starting at `first`; false if any is not nine values 0 to 9
// each followed by one space.
bool parse_block(const std::vector<std::string>& lines, std::size_t first, Grid& grid) {
  if (first + 9 > lines.size()) return false;
  for (int r = 0; r < 9; ++r) {
    const std::string& line = lines[first + r];
    if (line.size() != 18) return false;
    for (int c = 0; c < 9; ++c) {
      const char digit = line[2 * static_cast<std::size_t>(c)];
      if (digit < '0' || digit > '9' || line[2 * static_cast<std::size_t>(c) + 1] != ' ') {
        return false;
      }
      grid[r][c] = digit - '0';
    }
  }
  return true;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

TEST_P(CorpusTest, ConsoleRunKeepsWhatMustHold) {
  int solved_first_pass = 0, random_complete = 0, random_partial = 0, no_random = 0;
  for (const CorpusPuzzle& p : puzzles_) {
    SCOPED_TRACE(p.line);
    const DialogueRun run = run_dialogue_on(matrix_input(p.puzzle));
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.err, "");
    ASSERT_EQ(run.out.back(), '\n');
    const std::vector<std::string> lines = split_lines(run.out);
    ASSERT_TRUE(lines.size() == 13 || lines.size() == 24) << run.out;
    ASSERT_EQ(lines[0], kPrompt);
    ASSERT_EQ(lines[1], "");
    ASSERT_EQ(lines[2], kDeterministic);
    Grid deterministic{};
    ASSERT_TRUE(parse_block(lines, 3, deterministic)) << run.out;
    ASSERT_EQ(lines[12], "");
    EXPECT_EQ(lost_givens(deterministic, p.puzzle), "");
    EXPECT_EQ(wrong_cells(deterministic, p.solution), "");
    if (is_complete(deterministic)) ++solved_first_pass;

    if (lines.size() == 13) {
      ++no_random;
      EXPECT_FALSE(is_complete(deterministic)) << "a solved puzzle must show a random result";
      continue;
    }
    ASSERT_EQ(lines[13], kRandom);
    Grid random{};
    ASSERT_TRUE(parse_block(lines, 14, random)) << run.out;
    ASSERT_EQ(lines[23], "");
    EXPECT_FALSE(reference::has_repeated_digit(random)) << run.out;
    EXPECT_EQ(lost_givens(random, p.puzzle), "");
    if (is_complete(deterministic)) {
      EXPECT_EQ(rows_of(random), rows_of(p.solution));
    }
    // Complete, free of repeats and holding the givens: only the unique solution is all three.
    if (is_complete(random)) {
      EXPECT_EQ(rows_of(random), rows_of(p.solution));
      ++random_complete;
    } else {
      ++random_partial;
    }
  }
  std::cout << puzzles_.size() << " puzzles: " << solved_first_pass << " solved in the first pass, "
            << random_complete << " with a complete random result, " << random_partial
            << " with a partial one, " << no_random << " with none\n";
}

// The schedule on boards of masks, as sudoku-batch runs it, and on the console program's cubes,
// against the transcription's schedule: the same deterministic grid, the same choice of random
// result and the same random grid. Every third puzzle, and each once more with a given repeated,
// since passes on such boards stop early while a repeat stays and both trials can fail.
TEST_P(CorpusTest, ScheduleOnMasksAndOnCubesIsTheTranscriptions) {
  std::vector<Grid> boards;
  for (std::size_t i = 0; i < puzzles_.size(); i += 3) {
    const Grid& puzzle = puzzles_[i].puzzle;
    boards.push_back(puzzle);
    // The first given, in row-major order, copied to the next empty cell of its row.
    Grid repeated = puzzle;
    int given = 0;
    while (given < kCellCount && puzzle[given / kUnitSize][given % kUnitSize] == 0) ++given;
    const int row = given / kUnitSize;
    for (int c = given % kUnitSize + 1; given < kCellCount && c < kUnitSize; ++c) {
      if (repeated[row][c] == 0) {
        repeated[row][c] = puzzle[row][given % kUnitSize];
        break;
      }
    }
    boards.push_back(repeated);
  }
  for (const Grid& puzzle : boards) {
    const reference::ScheduleResult expected = reference::run_schedule(puzzle);
    MaskBoard main_board, trial_board;
    const ScheduleResult on_masks = run_schedule(puzzle, main_board, trial_board);
    const Grid& deterministic = on_masks.deterministic;
    const Grid* random_masks = random_grid(on_masks.random, main_board.grid, trial_board.grid);
    CandidateCube main_cube, trial_cube;
    Grid main_grid = puzzle, trial_grid;
    const ScheduleResult on_cubes = run_schedule(main_cube, main_grid, trial_cube, trial_grid);
    const Grid& cube_deterministic = on_cubes.deterministic;
    const Grid* random_cubes = random_grid(on_cubes.random, main_grid, trial_grid);
    const std::vector<std::string> label = rows_of(puzzle);
    ASSERT_EQ(rows_of(deterministic), rows_of(expected.deterministic))
        << testing::PrintToString(label);
    ASSERT_EQ(rows_of(cube_deterministic), rows_of(expected.deterministic))
        << testing::PrintToString(label);
    ASSERT_EQ(random_masks != nullptr, expected.has_random) << testing::PrintToString(label);
    ASSERT_EQ(random_cubes != nullptr, expected.has_random) << testing::PrintToString(label);
    if (expected.has_random) {
      ASSERT_EQ(rows_of(*random_masks), rows_of(expected.random)) << testing::PrintToString(label);
      ASSERT_EQ(rows_of(*random_cubes), rows_of(expected.random)) << testing::PrintToString(label);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Corpora, CorpusTest, ::testing::Values("eased.txt", "diabolical.txt"),
                         [](const auto& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace

}  // namespace sudoku
