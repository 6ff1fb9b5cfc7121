// The explain program's output: its JSON Lines, read back with a JSON parser, against the plain
// transcription over both corpora; its words on a board worked by hand, in both languages; and
// its colour against its plain marks.
#include "explain/explain_output.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "console/schedule.h"
#include "console/schedule_trace.h"
#include "io/string_io.h"
#include "reference/reference_engine.h"
#include "tests/support/board_text.h"
#include "tests/support/corpus.h"
#include "tests/support/trace_checks.h"

namespace sudoku {

namespace {

struct TracedRun {
  ScheduleTrace trace;
  Grid deterministic;
  const Grid* random;
  Grid main_grid;
  Grid trial_grid;
};

// The schedule traced on `puzzle`; static, as the trace is large.
const TracedRun& run_on(const Grid& puzzle) {
  static TracedRun run;
  CandidateCube a;
  CandidateCube c;
  run.main_grid = puzzle;
  const ScheduleResult result = run_schedule(a, run.main_grid, c, run.trial_grid, &run.trace);
  run.deterministic = result.deterministic;
  run.random = random_grid(result.random, run.main_grid, run.trial_grid);
  return run;
}

std::vector<nlohmann::json> json_lines(const TracedRun& run) {
  StringSink sink;
  write_json_trace(sink, run.trace, run.deterministic, run.random);
  std::vector<nlohmann::json> lines;
  std::istringstream in(sink.text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::string digits_of(const Grid& grid) {
  std::string digits;
  for (const auto& row : grid) {
    for (const std::int32_t value : row) digits += static_cast<char>('0' + value);
  }
  return digits;
}

// Checks the JSON objects of one pass, from `next` on, against the transcription's sweeps from
// the board as it entered the pass; leaves the board as ten sweeps leave it.
void expect_json_pass(const std::vector<nlohmann::json>& lines, std::size_t& next, const char* pass,
                      CandidateCube& cube, Grid& grid, const std::string& where) {
  int settled_after = 0;
  std::vector<nlohmann::json> expected;
  for (int sweep = 1; sweep <= kSweepsPerPass; ++sweep) {
    const CandidateCube cube_before = cube;
    const Grid grid_before = grid;
    reference::propagate(cube, grid);
    if (cube == cube_before && grid == grid_before) continue;
    settled_after = sweep;
    nlohmann::json object = {{"pass", pass}, {"sweep", sweep}, {"grid", digits_of(grid)}};
    nlohmann::json placed = nlohmann::json::array();
    nlohmann::json no_candidate = nlohmann::json::array();
    nlohmann::json candidates = nlohmann::json::array();
    int removed = 0;
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        std::string marks;
        for (int d = 0; d < 9; ++d) {
          if (cube[r][c][d] != 0) marks += static_cast<char>('1' + d);
          if (cube_before[r][c][d] != 0 && cube[r][c][d] == 0) ++removed;
        }
        candidates.push_back(marks);
        if (marks.empty()) no_candidate.push_back({{"row", r + 1}, {"column", c + 1}});
        if (grid[r][c] == grid_before[r][c]) continue;
        int step = 3;
        while (!step_holds(cube, r, c, grid[r][c], step)) ++step;
        placed.push_back(
            {{"row", r + 1}, {"column", c + 1}, {"digit", grid[r][c]}, {"step", step}});
      }
    }
    object["placed"] = placed;
    object["removed"] = removed;
    object["no_candidate"] = no_candidate;
    object["candidates"] = candidates;
    expected.push_back(object);
  }
  for (const nlohmann::json& object : expected) {
    ASSERT_LT(next, lines.size()) << where;
    EXPECT_EQ(lines[next++], object) << where;
  }
  ASSERT_LT(next, lines.size()) << where;
  const nlohmann::json& settled = lines[next++];
  EXPECT_EQ(settled["pass"], pass) << where;
  EXPECT_EQ(settled["settled_after"], settled_after) << where;
}

// The whole JSON trace of one puzzle against the transcription's schedule.
void expect_json_matches(const Grid& puzzle, const std::string& where) {
  const std::vector<nlohmann::json> lines = json_lines(run_on(puzzle));
  std::size_t next = 0;
  CandidateCube cube;
  init_cube(cube);
  Grid grid = puzzle;
  expect_json_pass(lines, next, "deterministic", cube, grid, where);
  if (::testing::Test::HasFailure()) return;
  const Grid deterministic = grid;

  // The first cell with two candidates, where the transcription's placement writes on an empty
  // grid.
  Grid smaller{};
  Grid larger{};
  reference::place_trial_value(cube, smaller, TrialPick::Smaller);
  reference::place_trial_value(cube, larger, TrialPick::Larger);
  nlohmann::json trial = {{"trial", nullptr}};
  for (int r = 0; r < 9 && trial["trial"].is_null(); ++r) {
    for (int c = 0; c < 9; ++c) {
      if (larger[r][c] == 0) continue;
      trial["trial"] = {{"row", r + 1},
                        {"column", c + 1},
                        {"candidates", {smaller[r][c], larger[r][c]}},
                        {"holds", grid[r][c]}};
      break;
    }
  }
  ASSERT_LT(next, lines.size()) << where;
  EXPECT_EQ(lines[next++], trial) << where;

  CandidateCube trial_cube = cube;
  Grid trial_grid = grid;
  reference::place_trial_value(trial_cube, trial_grid, TrialPick::Larger);
  expect_json_pass(lines, next, "larger", trial_cube, trial_grid, where);
  if (::testing::Test::HasFailure()) return;
  nlohmann::json random = nullptr;
  nlohmann::json random_pass = nullptr;
  const bool larger_consistent = reference::is_consistent(trial_grid);
  EXPECT_EQ(lines[next - 1]["consistent"], larger_consistent) << where;
  if (larger_consistent) {
    random = digits_of(trial_grid);
    random_pass = "larger";
  } else {
    reference::place_trial_value(cube, grid, TrialPick::Smaller);
    expect_json_pass(lines, next, "smaller", cube, grid, where);
    if (::testing::Test::HasFailure()) return;
    const bool smaller_consistent = reference::is_consistent(grid);
    EXPECT_EQ(lines[next - 1]["consistent"], smaller_consistent) << where;
    if (smaller_consistent) {
      random = digits_of(grid);
      random_pass = "smaller";
    }
  }
  ASSERT_EQ(lines.size(), next + 1) << where;
  const nlohmann::json results = {{"deterministic", digits_of(deterministic)},
                                  {"random", random},
                                  {"random_pass", random_pass}};
  EXPECT_EQ(lines[next], results) << where;
}

class ExplainJsonTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ExplainJsonTest, MatchesTheTranscriptionOnEveryPuzzle) {
  std::vector<CorpusPuzzle> puzzles;
  std::string error;
  if (!load_corpus(GetParam(), puzzles, error)) FAIL() << error;
  for (const CorpusPuzzle& puzzle : puzzles) {
    expect_json_matches(puzzle.puzzle, puzzle.line);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Corpora, ExplainJsonTest, ::testing::Values("eased.txt", "diabolical.txt"),
                         [](const auto& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

TEST(ExplainJson, BoardsWithRepeatedDigitsAndNoGuess) {
  expect_json_matches(
      grid_from_rows({"5.....5..", ".........", ".........", ".........", ".........", ".........",
                      ".........", ".........", "........."}),
      "two 5 in row 1");
  expect_json_matches(
      grid_from_rows({".5.......", "5........", ".........", ".........", ".........", ".........",
                      ".........", ".........", "........."}),
      "two 5 in box 1 only");
  expect_json_matches(
      grid_from_rows({".........", ".........", ".........", ".........", ".........", ".........",
                      ".........", ".........", "........."}),
      "empty board");
}

// The solution of a known puzzle with its first cell emptied: sweep 1 gives it back as its only
// candidate (step 3, though it is also the only place of 5 in its row, column and box), and the
// board then settles; no cell has two candidates, so the copy runs unchanged and repeats it.
const BoardRows kOneCellOpen = {".34678912", "672195348", "198342567", "859761423", "426853791",
                                "713924856", "961537284", "287419635", "345286179"};

constexpr char kResultBlocks[] =
    "计算机的确定性结果为\n"
    "5 3 4 6 7 8 9 1 2 \n6 7 2 1 9 5 3 4 8 \n1 9 8 3 4 2 5 6 7 \n"
    "8 5 9 7 6 1 4 2 3 \n4 2 6 8 5 3 7 9 1 \n7 1 3 9 2 4 8 5 6 \n"
    "9 6 1 5 3 7 2 8 4 \n2 8 7 4 1 9 6 3 5 \n3 4 5 2 8 6 1 7 9 \n"
    "\n"
    "计算机的随机性结果为\n"
    "5 3 4 6 7 8 9 1 2 \n6 7 2 1 9 5 3 4 8 \n1 9 8 3 4 2 5 6 7 \n"
    "8 5 9 7 6 1 4 2 3 \n4 2 6 8 5 3 7 9 1 \n7 1 3 9 2 4 8 5 6 \n"
    "9 6 1 5 3 7 2 8 4 \n2 8 7 4 1 9 6 3 5 \n3 4 5 2 8 6 1 7 9 \n"
    "\n";

constexpr char kSweepGrid[] =
    "[5] 3  4 | 6  7  8 | 9  1  2\n"
    " 6  7  2 | 1  9  5 | 3  4  8\n"
    " 1  9  8 | 3  4  2 | 5  6  7\n"
    "---------+---------+---------\n"
    " 8  5  9 | 7  6  1 | 4  2  3\n"
    " 4  2  6 | 8  5  3 | 7  9  1\n"
    " 7  1  3 | 9  2  4 | 8  5  6\n"
    "---------+---------+---------\n"
    " 9  6  1 | 5  3  7 | 2  8  4\n"
    " 2  8  7 | 4  1  9 | 6  3  5\n"
    " 3  4  5 | 2  8  6 | 1  7  9\n";

std::string explained(const BoardRows& rows, Language language, bool colour) {
  const TracedRun& run = run_on(grid_from_rows(rows));
  StringSink sink;
  ExplainOptions options;
  options.language = language;
  options.colour = colour;
  write_explanation(sink, run.trace, run.deterministic, run.random, options);
  return sink.text;
}

TEST(ExplainOutput, ABoardWorkedByHandReadsRightInChinese) {
  // 81 slots less one for each of the 81 cells that keep one candidate.
  EXPECT_EQ(explained(kOneCellOpen, Language::kChinese, false),
            std::string("\n"
                        "== 确定性推理：原盘面上 10 轮 ==\n"
                        "第 1 轮：第 1、2 步排除了 648 个候选数\n"
                        "第 1 轮之后（[ ] 里是这一轮新填的数字，. 是空格）：\n") +
                kSweepGrid +
                "第 1 轮第 3 步：第 1 行第 1 列只剩一个候选数 5\n"
                "\n"
                "第 1 轮之后盘面不再变化\n"
                "试填：没有只剩两个候选数的格子，不作试填；副本照样再推 10 轮\n"
                "\n"
                "== 第一次试填：副本上填较大的候选数，再推 10 轮 ==\n"
                "第 1 轮就没有改变盘面，以后各轮也不会改变\n"
                "不作试填，副本没有重复的数字：它的盘面就是随机性结果\n"
                "\n" +
                kResultBlocks);
}

TEST(ExplainOutput, ABoardWorkedByHandReadsRightInEnglish) {
  EXPECT_EQ(explained(kOneCellOpen, Language::kEnglish, false),
            std::string("\n"
                        "== deterministic pass: 10 sweeps on the main board ==\n"
                        "sweep 1: steps 1 and 2 removed 648 candidates\n"
                        "after sweep 1 ([ ] marks the digits this sweep placed, . an empty "
                        "cell):\n") +
                kSweepGrid +
                "sweep 1, step 3: row 1, column 1 has only one candidate, 5\n"
                "\n"
                "after sweep 1 the board no longer changes\n"
                "guess: no cell has exactly two candidates, so nothing is guessed; the copy "
                "still runs its 10 sweeps\n"
                "\n"
                "== first trial: the larger candidate on a copy, then 10 sweeps ==\n"
                "sweep 1 changes nothing, and neither does any later sweep\n"
                "with nothing guessed, the copy holds no repeated digit: its grid is the random "
                "result\n"
                "\n" +
                kResultBlocks);
}

// After sweep 1 every cell of the board has its own digit as its only candidate, the emptied one
// too: nine places a cell, the digit in its own place.
TEST(ExplainOutput, PencilMarksShowEachCandidateInItsPlace) {
  const TracedRun& run = run_on(grid_from_rows(kOneCellOpen));
  StringSink sink;
  ExplainOptions options;
  options.language = Language::kEnglish;
  options.candidates = true;
  write_explanation(sink, run.trace, run.deterministic, run.random, options);
  const BoardRows solution = {"534678912", "672195348", "198342567", "859761423", "426853791",
                              "713924856", "961537284", "287419635", "345286179"};
  std::string grid = "candidates after sweep 1:\n";
  for (int r = 0; r < 9; ++r) {
    if (r == 3 || r == 6)
      grid += std::string(29, '-') + "+" + std::string(31, '-') + "+" + std::string(30, '-') + "\n";
    for (int c = 0; c < 9; ++c) {
      if (c == 3 || c == 6) grid += " |";
      if (c != 0) grid += ' ';
      std::string marks(9, '.');
      marks[solution[r][c] - '1'] = solution[r][c];
      grid += marks;
    }
    grid += '\n';
  }
  EXPECT_NE(sink.text.find(grid + "\n"), std::string::npos) << sink.text;
}

// Colour puts the new digits in bold green where the plain output brackets them, and drops the
// legend about the brackets; every other byte is the same.
TEST(ExplainOutput, ColourDiffersFromThePlainMarksOnlyInTheHighlights) {
  const BoardRows board = {"..3.2.6..", "9..3.5..1", "..18.64..", "..81.29..", "7.......8",
                           "..67.82..", "..26.95..", "8..2.3..9", "..5.1.3.."};
  for (const Language language : {Language::kChinese, Language::kEnglish}) {
    std::string expected = explained(board, language, false);
    const std::string legend = language == Language::kChinese
                                   ? "（[ ] 里是这一轮新填的数字，. 是空格）"
                                   : " ([ ] marks the digits this sweep placed, . an empty cell)";
    for (std::size_t at = expected.find(legend); at != std::string::npos;
         at = expected.find(legend)) {
      expected.erase(at, legend.size());
    }
    std::string plain;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (expected[i] == '[' && i + 2 < expected.size() && expected[i + 2] == ']' &&
          expected[i + 1] >= '1' && expected[i + 1] <= '9') {
        plain += std::string(" \x1b[1;32m") + expected[i + 1] + "\x1b[0m";
        if (i + 3 < expected.size() && expected[i + 3] != '\n') plain += ' ';
        i += 2;
      } else {
        plain += expected[i];
      }
    }
    // A cell is three characters wide, but no line ends in a space.
    EXPECT_EQ(explained(board, language, true), plain);
  }
}

}  // namespace

}  // namespace sudoku
