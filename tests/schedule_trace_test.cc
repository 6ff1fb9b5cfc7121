// The trace of the schedule, sweep for sweep against the plain transcription over both corpora
// and boards with repeated digits, and on boards whose explanation is known by hand.
#include "console/schedule_trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/schedule.h"
#include "engine/board.h"
#include "reference/reference_engine.h"
#include "reference/reference_schedule.h"
#include "tests/support/board_text.h"
#include "tests/support/corpus.h"
#include "tests/support/trace_checks.h"

namespace sudoku {

namespace {

// Compares one recorded pass with the transcription's sweeps from the board as it entered the
// pass, and leaves that board as the transcription's ten sweeps leave it.
void expect_pass_matches(const PassTrace& pass, CandidateCube& cube, Grid& grid,
                         const std::string& where) {
  ASSERT_TRUE(pass.ran) << where;
  int settled_after = 0;
  for (int sweep = 1; sweep <= kSweepsPerPass; ++sweep) {
    const CandidateCube cube_before = cube;
    const Grid grid_before = grid;
    reference::propagate(cube, grid);
    if (cube != cube_before || grid != grid_before) settled_after = sweep;
    if (settled_after != sweep) continue;
    const std::string at = where + " sweep " + std::to_string(sweep);
    if (sweep > pass.settled_after) {
      ADD_FAILURE() << at << " changed the board, but the trace settles after "
                    << pass.settled_after;
      return;
    }
    const SweepTrace& recorded = pass.sweeps[sweep - 1];
    ASSERT_EQ(rows_of(recorded.grid), rows_of(grid)) << at;
    int removed = 0;
    std::vector<std::string> no_candidate;
    std::vector<std::string> changed;
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        std::string marks;
        for (int d = 0; d < 9; ++d) {
          if ((recorded.candidates[r][c] >> d) & 1U) marks += static_cast<char>('1' + d);
          if (cube_before[r][c][d] != 0 && cube[r][c][d] == 0) ++removed;
        }
        ASSERT_EQ(marks, candidates_of(cube, r, c)) << at << " cell " << r << "," << c;
        const std::string cell = std::to_string(r) + "," + std::to_string(c);
        // Each step writes, into each cell empty when the sweep began, exactly the digits whose
        // rule holds there on the cube it reads.
        for (int step = 3; step <= 6; ++step) {
          std::uint16_t expected = 0;
          for (int digit = 1; digit <= 9 && grid_before[r][c] == 0; ++digit) {
            if (step_holds(cube, r, c, digit, step)) expected |= 1U << (digit - 1);
          }
          EXPECT_EQ(recorded.written[step - 3][r][c], expected)
              << at << " cell " << cell << " step " << step;
        }
        if (marks.empty()) no_candidate.push_back(cell);
        if (grid[r][c] != grid_before[r][c])
          changed.push_back(cell + "=" + std::to_string(grid[r][c]));
      }
    }
    EXPECT_EQ(recorded.removed, removed) << at;
    std::vector<std::string> recorded_no_candidate;
    for (int i = 0; i < recorded.no_candidate_count; ++i) {
      const CellPosition cell = recorded.no_candidate[i];
      recorded_no_candidate.push_back(std::to_string(cell.row) + "," + std::to_string(cell.column));
    }
    EXPECT_EQ(recorded_no_candidate, no_candidate) << at;
    std::vector<std::string> placed;
    for (int i = 0; i < recorded.placed_count; ++i) {
      const Placement& p = recorded.placed[i];
      placed.push_back(std::to_string(p.row) + "," + std::to_string(p.column) + "=" +
                       std::to_string(p.digit));
      const int step = static_cast<int>(p.step);
      EXPECT_TRUE(step_holds(cube, p.row, p.column, p.digit, step)) << at << " " << placed.back();
      for (int lower = 3; lower < step; ++lower) {
        EXPECT_FALSE(step_holds(cube, p.row, p.column, p.digit, lower))
            << at << " " << placed.back() << ": step " << lower << " wrote it first";
      }
    }
    EXPECT_EQ(placed, changed) << at;
  }
  EXPECT_EQ(pass.settled_after, settled_after) << where;
}

// The first cell with two candidates, by what the transcription's placement writes on an empty
// grid; found false when it writes nothing.
TrialTrace reference_trial(const CandidateCube& cube, const Grid& grid) {
  Grid smaller{};
  Grid larger{};
  reference::place_trial_value(cube, smaller, TrialPick::Smaller);
  reference::place_trial_value(cube, larger, TrialPick::Larger);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (larger[r][c] == 0) continue;
      return {true,
              static_cast<std::int8_t>(r),
              static_cast<std::int8_t>(c),
              static_cast<std::int8_t>(smaller[r][c]),
              static_cast<std::int8_t>(larger[r][c]),
              static_cast<std::int8_t>(grid[r][c])};
    }
  }
  return {false, 0, 0, 0, 0, 0};
}

// The whole traced schedule on one puzzle against the transcription, pass for pass, and the
// boards against an untraced run.
void expect_schedule_matches(const Grid& puzzle, const std::string& where) {
  CandidateCube a;
  Grid b = puzzle;
  CandidateCube c;
  Grid d;
  static ScheduleTrace trace;
  const ScheduleResult traced = run_schedule(a, b, c, d, trace);
  const Grid& deterministic = traced.deterministic;
  const RandomBoard random = traced.random;

  CandidateCube plain_a;
  Grid plain_b = puzzle;
  CandidateCube plain_c;
  Grid plain_d;
  const ScheduleResult plain = run_schedule(plain_a, plain_b, plain_c, plain_d);
  const Grid& plain_deterministic = plain.deterministic;
  const RandomBoard plain_random = plain.random;
  ASSERT_TRUE(a == plain_a && b == plain_b && c == plain_c && d == plain_d &&
              deterministic == plain_deterministic && random == plain_random)
      << where << ": the traced run left other boards";
  EXPECT_EQ(trace.random, random) << where;

  CandidateCube cube;
  init_cube(cube);
  Grid grid = puzzle;
  expect_pass_matches(trace.deterministic, cube, grid, where + " deterministic");
  const TrialTrace trial = reference_trial(cube, grid);
  EXPECT_EQ(trace.trial.found, trial.found) << where;
  EXPECT_EQ(trace.trial.row, trial.row) << where;
  EXPECT_EQ(trace.trial.column, trial.column) << where;
  EXPECT_EQ(trace.trial.smaller, trial.smaller) << where;
  EXPECT_EQ(trace.trial.larger, trial.larger) << where;
  EXPECT_EQ(trace.trial.held, trial.held) << where;

  CandidateCube trial_cube = cube;
  Grid trial_grid = grid;
  reference::place_trial_value(trial_cube, trial_grid, TrialPick::Larger);
  expect_pass_matches(trace.larger, trial_cube, trial_grid, where + " larger");
  const bool larger_consistent = reference::is_consistent(trial_grid);
  EXPECT_EQ(trace.larger_outcome.consistent, larger_consistent) << where;
  if (larger_consistent) {
    EXPECT_FALSE(trace.smaller.ran) << where;
    return;
  }
  reference::place_trial_value(cube, grid, TrialPick::Smaller);
  expect_pass_matches(trace.smaller, cube, grid, where + " smaller");
  EXPECT_EQ(trace.smaller_outcome.consistent, reference::is_consistent(grid)) << where;
}

class TraceCorpusTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string error;
    if (!load_corpus(GetParam(), puzzles_, error)) FAIL() << error;
  }
  std::vector<CorpusPuzzle> puzzles_;
};

TEST_P(TraceCorpusTest, EverySweepMatchesTheTranscription) {
  for (const CorpusPuzzle& puzzle : puzzles_) {
    expect_schedule_matches(puzzle.puzzle, puzzle.line);
    if (HasFailure()) return;
  }
}

// Each puzzle with one of its givens copied into the first empty cell of its row, its column or
// its box, so that the input repeats a digit.
TEST_P(TraceCorpusTest, BoardsWithRepeatedDigitsMatchTheTranscription) {
  for (const CorpusPuzzle& puzzle : puzzles_) {
    for (int unit = 0; unit < 3; ++unit) {
      Grid grid = puzzle.puzzle;
      bool done = false;
      for (int r = 0; r < 9 && !done; ++r) {
        for (int c = 0; c < 9 && !done; ++c) {
          if (grid[r][c] == 0) continue;
          for (int k = 0; k < 9 && !done; ++k) {
            const int row = unit == 0 ? r : unit == 1 ? k : (r / 3) * 3 + k / 3;
            const int column = unit == 0 ? k : unit == 1 ? c : (c / 3) * 3 + k % 3;
            if (grid[row][column] != 0) continue;
            grid[row][column] = grid[r][c];
            done = true;
          }
        }
      }
      ASSERT_TRUE(reference::has_repeated_digit(grid)) << puzzle.line;
      expect_schedule_matches(grid, puzzle.line + " repeated in unit kind " + std::to_string(unit));
      if (HasFailure()) return;
    }
    if (&puzzle - puzzles_.data() >= 4000) return;  // enough of the larger corpus
  }
}

// Where the guessed cell already holds a digit, the last sweep of a full pass placed it there,
// and the deterministic grid holds that digit.
TEST_P(TraceCorpusTest, AGuessedCellThatHoldsADigitWasPlacedInTheTenthSweep) {
  static ScheduleTrace trace;
  bool met = false;
  for (const CorpusPuzzle& puzzle : puzzles_) {
    CandidateCube a;
    Grid b = puzzle.puzzle;
    CandidateCube c;
    Grid d;
    const Grid deterministic = run_schedule(a, b, c, d, trace).deterministic;
    if (!trace.trial.found || trace.trial.held == 0) continue;
    met = true;
    EXPECT_EQ(trace.deterministic.settled_after, kSweepsPerPass) << puzzle.line;
    EXPECT_EQ(deterministic[trace.trial.row][trace.trial.column], trace.trial.held) << puzzle.line;
    bool placed_last = false;
    const SweepTrace& last = trace.deterministic.sweeps[kSweepsPerPass - 1];
    for (int i = 0; i < last.placed_count; ++i) {
      placed_last |=
          last.placed[i].row == trace.trial.row && last.placed[i].column == trace.trial.column;
    }
    EXPECT_TRUE(placed_last) << puzzle.line;
  }
  EXPECT_TRUE(met) << "no puzzle of the corpus has such a guess";
}

INSTANTIATE_TEST_SUITE_P(
    Corpora, TraceCorpusTest, ::testing::Values("eased.txt", "diabolical.txt"),
    [](const auto& info) {
      return std::string(info.param).substr(0, std::string(info.param).find('.'));
    });

// The schedule traced on a board given as nine rows.
const ScheduleTrace& traced(const BoardRows& rows) {
  static ScheduleTrace trace;
  CandidateCube a;
  Grid b = grid_from_rows(rows);
  CandidateCube c;
  Grid d;
  run_schedule(a, b, c, d, trace);
  return trace;
}

// The placements of one sweep as "row,column=digit@step", counted from 1 as a reader counts.
std::vector<std::string> placements(const SweepTrace& sweep) {
  std::vector<std::string> texts;
  for (int i = 0; i < sweep.placed_count; ++i) {
    const Placement& p = sweep.placed[i];
    texts.push_back(std::to_string(p.row + 1) + "," + std::to_string(p.column + 1) + "=" +
                    std::to_string(p.digit) + "@" + std::to_string(static_cast<int>(p.step)));
  }
  return texts;
}

// 1 has one place in box 1 (row 2, column 2): row 1 is barred by the 1 in row 1, row 3 and the
// rest of row 2's box cells are taken; row 2 and column 2 still have other places for it, and the
// cell has four candidates.
TEST(ScheduleTrace, HiddenSingleInABox) {
  const ScheduleTrace& trace =
      traced({".....1...", "5.6......", "234......", ".........", ".........", ".........",
              ".........", ".........", "........."});
  ASSERT_GE(trace.deterministic.settled_after, 1);
  EXPECT_EQ(placements(trace.deterministic.sweeps[0]), std::vector<std::string>{"2,2=1@6"});
}

// Row 1 has only column 1 for 7 and column 1 has only row 1 for 2; step 5 writes after step 4,
// so 2 stands, and it is step 5's.
TEST(ScheduleTrace, RowDigitAndColumnDigitInOneCellTheColumnsStands) {
  const ScheduleTrace& trace =
      traced({".13...456", "8........", "....7..2.", "3........", "4........", "5........",
              ".........", ".2.......", "........."});
  ASSERT_GE(trace.deterministic.settled_after, 1);
  const SweepTrace& sweep = trace.deterministic.sweeps[0];
  EXPECT_EQ(sweep.grid[0][0], 2);
  const std::vector<std::string> placed = placements(sweep);
  ASSERT_FALSE(placed.empty());
  EXPECT_EQ(placed.front(), "1,1=2@5");
}

// The earlier 5 of the row loses every candidate in sweep 1 and keeps its value; the board then
// settles, nothing has two candidates, and both trials repeat the 5.
TEST(ScheduleTrace, TwoEqualGivensInARow) {
  const ScheduleTrace& trace =
      traced({"5.....5..", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
  ASSERT_EQ(trace.deterministic.settled_after, 1);
  const SweepTrace& sweep = trace.deterministic.sweeps[0];
  EXPECT_EQ(sweep.placed_count, 0);
  ASSERT_EQ(sweep.no_candidate_count, 1);
  EXPECT_EQ(sweep.no_candidate[0].row, 0);
  EXPECT_EQ(sweep.no_candidate[0].column, 0);
  // Step 1 leaves each 5 its own slot alone; step 2 takes 5 from the earlier 5, the 7 open cells
  // of row 1, the 8 others of columns 1 and 7 and the 4 more of boxes 1 and 3.
  EXPECT_EQ(sweep.removed, 8 + 8 + 1 + 7 + 8 + 8 + 4 + 4);
  EXPECT_FALSE(trace.trial.found);
  EXPECT_TRUE(trace.larger.ran);
  EXPECT_EQ(trace.larger.settled_after, 0);
  EXPECT_FALSE(trace.larger_outcome.consistent);
  EXPECT_EQ(trace.larger_outcome.repeat.unit, UnitKind::kRow);
  EXPECT_EQ(trace.larger_outcome.repeat.index, 0);
  EXPECT_EQ(trace.larger_outcome.repeat.digit, 5);
  EXPECT_EQ(trace.larger_outcome.repeat.cells[0].column, 0);
  EXPECT_EQ(trace.larger_outcome.repeat.cells[1].column, 6);
  EXPECT_TRUE(trace.smaller.ran);
  EXPECT_FALSE(trace.smaller_outcome.consistent);
  EXPECT_EQ(trace.random, RandomBoard::kNone);
}

TEST(ScheduleTrace, SolvedPuzzleRepeatsItsGridAsTheRandomResult) {
  const BoardRows solution = {"534678912", "672195348", "198342567", "859761423", "426853791",
                              "713924856", "961537284", "287419635", "345286179"};
  const ScheduleTrace& trace = traced(solution);
  ASSERT_EQ(trace.deterministic.settled_after, 1);
  EXPECT_EQ(trace.deterministic.sweeps[0].placed_count, 0);
  EXPECT_EQ(trace.deterministic.sweeps[0].removed, 81 * 8);
  EXPECT_FALSE(trace.trial.found);
  EXPECT_EQ(trace.larger.settled_after, 0);
  EXPECT_TRUE(trace.larger_outcome.consistent);
  EXPECT_FALSE(trace.smaller.ran);
  EXPECT_EQ(trace.random, RandomBoard::kTrial);
}

// An empty board has no cell with two candidates: no sweep changes it, nothing is guessed, and
// the trace still tells of the larger pass on the unchanged copy, which no sweep changes.
TEST(ScheduleTrace, NoTwoCandidateCellStillRunsTheLargerPass) {
  const ScheduleTrace& trace =
      traced({".........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "........."});
  EXPECT_EQ(trace.deterministic.settled_after, 0);
  EXPECT_FALSE(trace.trial.found);
  EXPECT_TRUE(trace.larger.ran);
  EXPECT_EQ(trace.larger.settled_after, 0);
  EXPECT_TRUE(trace.larger_outcome.consistent);
  EXPECT_EQ(trace.random, RandomBoard::kTrial);
}

}  // namespace

}  // namespace sudoku
