// The explain program's output: its JSON Lines, read back with a JSON parser, against the plain
// transcription over both corpora; its words on a board worked by hand, in both languages; and
// its colour against its plain marks.
#include "explain/explain_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "console/schedule.h"
#include "console/schedule_trace.h"
#include "explain/explanation.h"
#include "io/string_io.h"
#include "reference/reference_engine.h"
#include "tests/support/board_text.h"
#include "tests/support/corpus.h"
#include "tests/support/trace_checks.h"

namespace sudoku {

namespace {

struct TracedRun {
  Grid puzzle;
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
  run.puzzle = puzzle;
  run.main_grid = puzzle;
  const ScheduleResult result = run_schedule(a, run.main_grid, c, run.trial_grid, run.trace);
  run.deterministic = result.deterministic;
  run.random = random_grid(result.random, run.main_grid, run.trial_grid);
  return run;
}

Explanation explanation_of(const TracedRun& run) {
  return build_explanation(run.puzzle, run.trace, run.deterministic, run.random);
}

std::vector<nlohmann::json> json_lines(const TracedRun& run) {
  ByteSink sink;
  write_json_trace(sink, explanation_of(run));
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

// The techniques by step, as learners name them.
const char* const kTechniques[] = {"naked single", "hidden single in a row",
                                   "hidden single in a column", "hidden single in a box"};

// The cell of unit `index` of kind `unit` (0 rows, 1 columns, 2 boxes) at place `k`.
std::pair<int, int> unit_cell(int unit, int index, int k) {
  if (unit == 0) return {index, k};
  if (unit == 1) return {k, index};
  return {(index / 3) * 3 + k / 3, (index % 3) * 3 + k % 3};
}

// Every digit standing more than once in a unit: rows, columns, boxes, by index, by digit.
nlohmann::json repeats_of(const Grid& grid) {
  const char* const names[] = {"row", "column", "box"};
  nlohmann::json repeats = nlohmann::json::array();
  for (int unit = 0; unit < 3; ++unit) {
    for (int index = 0; index < 9; ++index) {
      for (int digit = 1; digit <= 9; ++digit) {
        std::vector<std::pair<int, int>> cells;
        for (int k = 0; k < 9; ++k) {
          const auto [r, c] = unit_cell(unit, index, k);
          if (grid[r][c] == digit) cells.emplace_back(r, c);
        }
        if (cells.size() < 2) continue;
        std::sort(cells.begin(), cells.end());
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [r, c] : cells) list.push_back({{"row", r + 1}, {"column", c + 1}});
        repeats.push_back(
            {{"digit", digit}, {"unit", names[unit]}, {"index", index + 1}, {"cells", list}});
      }
    }
  }
  return repeats;
}

// The candidates at empty cells whose digit a cell of the same row, column or box holds.
nlohmann::json stale_of(const CandidateCube& cube, const Grid& grid) {
  nlohmann::json stale = nlohmann::json::array();
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (grid[r][c] != 0) continue;
      for (int d = 0; d < 9; ++d) {
        if (cube[r][c][d] == 0) continue;
        bool held = false;
        for (int pr = 0; pr < 9; ++pr) {
          for (int pc = 0; pc < 9; ++pc) {
            const bool peer = pr == r || pc == c || (pr / 3 == r / 3 && pc / 3 == c / 3);
            held = held || (peer && grid[pr][pc] == d + 1);
          }
        }
        if (held) stale.push_back({{"row", r + 1}, {"column", c + 1}, {"digit", d + 1}});
      }
    }
  }
  return stale;
}

// What steps 3 to 6 write into the cells empty before the sweep, read from the cube they read:
// step 3 cell by cell, then steps 4 to 6 unit by unit, digit by digit.
// Each write is new in its cell, again with the digit written there last, or over another.
nlohmann::json writes_of(const CandidateCube& cube, const Grid& before) {
  nlohmann::json writes = nlohmann::json::array();
  Grid last{};
  const auto add = [&](int step, int r, int c, int digit) {
    if (before[r][c] != 0 || !step_holds(cube, r, c, digit, step)) return;
    const char* kind = last[r][c] == 0 ? "new" : last[r][c] == digit ? "again" : "over";
    last[r][c] = digit;
    writes.push_back(
        {{"step", step}, {"row", r + 1}, {"column", c + 1}, {"digit", digit}, {"kind", kind}});
  };
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      for (int digit = 1; digit <= 9; ++digit) add(3, r, c, digit);
    }
  }
  for (int unit = 0; unit < 3; ++unit) {
    for (int index = 0; index < 9; ++index) {
      for (int digit = 1; digit <= 9; ++digit) {
        for (int k = 0; k < 9; ++k) {
          const auto [r, c] = unit_cell(unit, index, k);
          add(unit + 4, r, c, digit);
        }
      }
    }
  }
  return writes;
}

bool peers(int r, int c, int pr, int pc) {
  return (pr != r || pc != c) && (pr == r || pc == c || (pr / 3 == r / 3 && pc / 3 == c / 3));
}

// Checks a placement's reasons by what they claim, and takes them off it: each names a digit
// that is no candidate of its cell, and the first cell in row-major order that shares a unit
// with it and held the digit when the sweep began, or null where none did. A naked single names
// the other eight digits at its cell; a hidden single its digit at each other cell of its unit
// that was empty.
void expect_because(nlohmann::json& placed, const CandidateCube& cube, const Grid& before,
                    const std::string& where) {
  const nlohmann::json because = placed["because"];
  placed.erase("because");
  const int row = placed["row"].get<int>() - 1;
  const int column = placed["column"].get<int>() - 1;
  const int digit = placed["digit"];
  const int step = placed["step"];
  std::vector<std::pair<int, int>> expected;  // (cell, digit)
  if (step == 3) {
    for (int d = 1; d <= 9; ++d) {
      if (d != digit) expected.emplace_back(row * 9 + column, d);
    }
  } else {
    const int unit = step - 4;
    const int index = unit == 0 ? row : unit == 1 ? column : (row / 3) * 3 + column / 3;
    for (int k = 0; k < 9; ++k) {
      const auto [r, c] = unit_cell(unit, index, k);
      if ((r != row || c != column) && before[r][c] == 0) expected.emplace_back(r * 9 + c, digit);
    }
  }
  ASSERT_EQ(because.size(), expected.size()) << where << ": " << placed;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const nlohmann::json& e = because[i];
    const int r = e["cell"]["row"].get<int>() - 1;
    const int c = e["cell"]["column"].get<int>() - 1;
    const int d = e["digit"];
    EXPECT_EQ(std::make_pair(r * 9 + c, d), expected[i]) << where << ": " << e;
    EXPECT_EQ(cube[r][c][d - 1], 0) << where << ": " << e;
    nlohmann::json by = nullptr;
    for (int pr = 0; pr < 9 && by.is_null(); ++pr) {
      for (int pc = 0; pc < 9 && by.is_null(); ++pc) {
        if (peers(r, c, pr, pc) && before[pr][pc] == d) by = {{"row", pr + 1}, {"column", pc + 1}};
      }
    }
    EXPECT_EQ(e["by"], by) << where << ": " << e;
  }
}

int empty_of(const Grid& grid) {
  int empty = 0;
  for (const auto& row : grid) {
    for (const std::int32_t value : row) empty += value == 0 ? 1 : 0;
  }
  return empty;
}

// Solved with no empty cell and no repeat, partial with empty cells and no repeat, else broken.
nlohmann::json verdict_of(const Grid& grid) {
  if (!repeats_of(grid).empty()) return "broken";
  return empty_of(grid) == 0 ? "solved" : "partial";
}

// Checks the JSON objects of one pass, from `next` on, against the transcription's sweeps from
// the board as it entered the pass; leaves the board as ten sweeps leave it.
void expect_json_pass(const std::vector<nlohmann::json>& lines, std::size_t& next, const char* pass,
                      CandidateCube& cube, Grid& grid, const std::string& where) {
  int settled_after = 0;
  std::vector<nlohmann::json> expected;
  // The grid each sweep starts from and the cube it leaves, by sweep from 1.
  std::vector<Grid> grids = {grid};
  std::vector<CandidateCube> cubes = {cube};
  for (int sweep = 1; sweep <= kSweepsPerPass; ++sweep) {
    const CandidateCube cube_before = cube;
    const Grid grid_before = grid;
    reference::propagate(cube, grid);
    grids.push_back(grid);
    cubes.push_back(cube);
    if (cube == cube_before && grid == grid_before) continue;
    settled_after = sweep;
    nlohmann::json object = {
        {"type", "sweep"}, {"pass", pass}, {"sweep", sweep}, {"grid", digits_of(grid)}};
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
        placed.push_back({{"row", r + 1},
                          {"column", c + 1},
                          {"digit", grid[r][c]},
                          {"step", step},
                          {"technique", kTechniques[step - 3]}});
      }
    }
    object["placed"] = placed;
    object["removed"] = removed;
    object["no_candidate"] = no_candidate;
    object["candidates"] = candidates;
    object["writes"] = writes_of(cube, grid_before);
    object["stale"] = stale_of(cube, grid);
    object["repeats"] = repeats_of(grid);
    expected.push_back(object);
  }
  for (const nlohmann::json& object : expected) {
    ASSERT_LT(next, lines.size()) << where;
    nlohmann::json line = lines[next++];
    for (nlohmann::json& placed : line["placed"])
      expect_because(placed, cubes[object["sweep"].get<int>()],
                     grids[object["sweep"].get<int>() - 1], where);
    EXPECT_EQ(line, object) << where;
  }
  ASSERT_LT(next, lines.size()) << where;
  const nlohmann::json& settled = lines[next++];
  EXPECT_EQ(settled["type"], "pass") << where;
  EXPECT_EQ(settled["pass"], pass) << where;
  EXPECT_EQ(settled["settled_after"], settled_after) << where;
  EXPECT_EQ(settled["repeats"], repeats_of(grid)) << where;
}

// The whole JSON trace of one puzzle against the transcription's schedule; `solution` is the
// puzzle's only solution, or nullptr when it has none or several (`solutions` says which).
void expect_json_matches(const Grid& puzzle, const std::string& where, int solutions,
                         const Grid* solution) {
  const std::vector<nlohmann::json> lines = json_lines(run_on(puzzle));
  ASSERT_FALSE(lines.empty()) << where;
  const nlohmann::json head = {
      {"type", "puzzle"},
      {"puzzle", digits_of(puzzle)},
      {"solutions", solutions},
      {"solution", solution != nullptr ? nlohmann::json(digits_of(*solution)) : nullptr}};
  EXPECT_EQ(lines[0], head) << where;
  std::size_t next = 1;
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
  nlohmann::json trial = {{"type", "trial"}, {"trial", nullptr}};
  int trial_row = -1;
  int trial_column = -1;
  for (int r = 0; r < 9 && trial["trial"].is_null(); ++r) {
    for (int c = 0; c < 9; ++c) {
      if (larger[r][c] == 0) continue;
      trial["trial"] = {{"row", r + 1},
                        {"column", c + 1},
                        {"candidates", {smaller[r][c], larger[r][c]}},
                        {"holds", grid[r][c]}};
      trial_row = r;
      trial_column = c;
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
  nlohmann::json random_empty = nullptr;
  nlohmann::json guess_digit = nullptr;
  const bool larger_consistent = reference::is_consistent(trial_grid);
  EXPECT_EQ(lines[next - 1]["consistent"], larger_consistent) << where;
  if (larger_consistent) {
    random = digits_of(trial_grid);
    random_pass = "larger";
    random_empty = empty_of(trial_grid);
    if (trial_row >= 0) guess_digit = larger[trial_row][trial_column];
  } else {
    reference::place_trial_value(cube, grid, TrialPick::Smaller);
    expect_json_pass(lines, next, "smaller", cube, grid, where);
    if (::testing::Test::HasFailure()) return;
    const bool smaller_consistent = reference::is_consistent(grid);
    EXPECT_EQ(lines[next - 1]["consistent"], smaller_consistent) << where;
    if (smaller_consistent) {
      random = digits_of(grid);
      random_pass = "smaller";
      random_empty = empty_of(grid);
      if (trial_row >= 0) guess_digit = smaller[trial_row][trial_column];
    }
  }
  ASSERT_EQ(lines.size(), next + 1) << where;
  nlohmann::json matches = nullptr;
  if (solution != nullptr && !guess_digit.is_null())
    matches = (*solution)[trial_row][trial_column] == guess_digit.get<int>();
  const nlohmann::json results = {
      {"type", "result"},
      {"deterministic", digits_of(deterministic)},
      {"random", random},
      {"random_pass", random_pass},
      {"deterministic_empty", empty_of(deterministic)},
      {"random_empty", random_empty},
      {"guess_digit", guess_digit},
      {"guess_matches_solution", matches},
      {"deterministic_verdict", verdict_of(deterministic)},
      {"random_verdict", random.is_null()
                             ? nlohmann::json(nullptr)
                             : verdict_of(random_pass == "larger" ? trial_grid : grid)}};
  EXPECT_EQ(lines[next], results) << where;
}

// A corpus, or one of the shards of one, so that the larger corpus runs on several cores.
struct CorpusShard {
  const char* file;
  int shard;
  int shards;
};

class ExplainJsonTest : public ::testing::TestWithParam<CorpusShard> {};

TEST_P(ExplainJsonTest, MatchesTheTranscriptionOnEveryPuzzle) {
  std::vector<CorpusPuzzle> puzzles;
  std::string error;
  if (!load_corpus(GetParam().file, puzzles, error)) FAIL() << error;
  for (std::size_t i = GetParam().shard; i < puzzles.size(); i += GetParam().shards) {
    expect_json_matches(puzzles[i].puzzle, puzzles[i].line, 1, &puzzles[i].solution);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Corpora, ExplainJsonTest,
                         ::testing::Values(CorpusShard{"eased.txt", 0, 1},
                                           CorpusShard{"diabolical.txt", 0, 4},
                                           CorpusShard{"diabolical.txt", 1, 4},
                                           CorpusShard{"diabolical.txt", 2, 4},
                                           CorpusShard{"diabolical.txt", 3, 4}),
                         [](const auto& info) {
                           const std::string name = info.param.file;
                           const std::string corpus = name.substr(0, name.find('.'));
                           return info.param.shards == 1
                                      ? corpus
                                      : corpus + "_" + std::to_string(info.param.shard + 1) +
                                            "_of_" + std::to_string(info.param.shards);
                         });

TEST(ExplainJson, BoardsWithRepeatedDigitsAndNoGuess) {
  expect_json_matches(
      grid_from_rows({"5.....5..", ".........", ".........", ".........", ".........", ".........",
                      ".........", ".........", "........."}),
      "two 5 in row 1", 0, nullptr);
  expect_json_matches(
      grid_from_rows({".5.......", "5........", ".........", ".........", ".........", ".........",
                      ".........", ".........", "........."}),
      "two 5 in box 1 only", 0, nullptr);
  expect_json_matches(
      grid_from_rows({".........", ".........", ".........", ".........", ".........", ".........",
                      ".........", ".........", "........."}),
      "empty board", 2, nullptr);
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

// The board below its first row, the same in the puzzle and after sweep 1.
constexpr char kGridBelowRow1[] =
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

// A board given as one line of 81 digits.
Grid board_of(const char* line) {
  Grid grid{};
  for (int i = 0; i < kCellCount; ++i) grid[i / 9][i % 9] = line[i] - '0';
  return grid;
}

std::string explained(const Grid& puzzle, const ExplainOptions& options) {
  const TracedRun& run = run_on(puzzle);
  ByteSink sink;
  write_explanation(sink, explanation_of(run), options);
  return sink.text;
}

std::string explained(const BoardRows& rows, Language language, bool colour) {
  ExplainOptions options;
  options.language = language;
  options.colour = colour;
  return explained(grid_from_rows(rows), options);
}

TEST(ExplainOutput, ABoardWorkedByHandReadsRightInChinese) {
  ExplainOptions options;
  options.summary = false;
  EXPECT_EQ(explained(grid_from_rows(kOneCellOpen), options),
            std::string("\n"
                        "初始矩阵，80 个已知数：\n"
                        " .  3  4 | 6  7  8 | 9  1  2\n") +
                kGridBelowRow1 +
                "盘面图里：5 是已知数，5' 是之前各轮填的数字，[5] 是这一轮新填的，<5> 是试填的数\n"
                "  字，!5! 是在同一行、列或宫里重复的数字，. 是空格。\n"
                "\n"
                "== 确定性推理：原盘面上 10 轮 ==\n"
                "第 1 轮第 1、2 步：排除了 648 个候选数。\n"
                "第 1 轮之后的盘面：\n"
                "[5] 3  4 | 6  7  8 | 9  1  2\n" +
                kGridBelowRow1 +
                // Every other digit stands in row 1, the first peer in row-major order.
                "第 1 轮，唯一余数（第 3 步）：第 1 行第 1 列只剩一个候选数 5。其余的数字都已在同\n"
                "  行、同列或同宫里：1 在 r1c8、2 在 r1c9、3 在 r1c2、4 在 r1c3、6 在 r1c4、7 在\n"
                "  r1c5、8 在 r1c6、9 在 r1c7。\n"
                // Its row, column and box each force the 5 once more.
                "第 1 轮，行摒除（第 4 步）：第 1 行也确定了第 3 步在第 1 行第 1 列填的 5。\n"
                "第 1 轮，列摒除（第 5 步）：第 1 列也确定了第 3 步在第 1 行第 1 列填的 5。\n"
                "第 1 轮，宫摒除（第 6 步）：第 1 宫也确定了第 3 步在第 1 行第 1 列填的 5。\n"
                "\n"
                "第 1 轮之后盘面不再变化。\n"
                "试填：没有只剩两个候选数的格子，所以不作试填。副本照样再推 10 轮。\n"
                "\n"
                "== 第一次试填：副本上填较大的候选数，再推 10 轮 ==\n"
                "第 1 轮就没有改变盘面，以后各轮也不会改变。\n"
                "没有试填，副本没有重复的数字：它的盘面就是随机性结果。\n"
                "\n"
                "== 结果 ==\n"
                "确定性结果已解出：每一格都有数字，没有重复的数字。\n"
                "随机性结果没有经过试填，它的盘面只检查了有没有重复的数字。\n"
                "随机性结果已解出：每一格都有数字，没有重复的数字。\n"
                "完整的搜索（不属于固定步骤）表明：这个数独恰好有一个解。\n"
                "确定性结果就是这个解。\n"
                "随机性结果就是这个解。\n"
                "\n" +
                kResultBlocks);
}

TEST(ExplainOutput, ABoardWorkedByHandReadsRightInEnglish) {
  ExplainOptions options;
  options.language = Language::kEnglish;
  options.summary = false;
  EXPECT_EQ(explained(grid_from_rows(kOneCellOpen), options),
            std::string("\n"
                        "The puzzle, with 80 givens:\n"
                        " .  3  4 | 6  7  8 | 9  1  2\n") +
                kGridBelowRow1 +
                "In the grids: 5 is a given, 5' a digit an earlier sweep placed, [5] a digit this\n"
                "  sweep placed, <5> the guessed digit, !5! a digit that stands twice in a row,\n"
                "  column or box, and . an empty cell.\n"
                "\n"
                "== Deterministic pass: 10 sweeps on the main board ==\n"
                "Sweep 1, steps 1 and 2: 648 candidates struck out.\n"
                "The grid after sweep 1:\n"
                "[5] 3  4 | 6  7  8 | 9  1  2\n" +
                kGridBelowRow1 +
                "Sweep 1, naked single (step 3): row 1, column 1 has only one candidate, 5. Its\n"
                "  row, column and box hold the other digits: 1 by r1c8, 2 by r1c9, 3 by r1c2, 4\n"
                "  by r1c3, 6 by r1c4, 7 by r1c5, 8 by r1c6, 9 by r1c7.\n"
                "Sweep 1, hidden single in a row (step 4): row 1 also forces the 5 that step 3\n"
                "  placed at row 1, column 1.\n"
                "Sweep 1, hidden single in a column (step 5): column 1 also forces the 5 that\n"
                "  step 3 placed at row 1, column 1.\n"
                "Sweep 1, hidden single in a box (step 6): box 1 also forces the 5 that step 3\n"
                "  placed at row 1, column 1.\n"
                "\n"
                "After sweep 1 the board no longer changes.\n"
                "Guess: no cell has exactly two candidates, so nothing is guessed. The copy of\n"
                "  the board still runs its 10 sweeps.\n"
                "\n"
                "== First trial: the larger candidate on a copy, then 10 sweeps ==\n"
                "Sweep 1 changes nothing, and neither does any later sweep.\n"
                "With nothing guessed, the copy holds no repeated digit: its grid is the random\n"
                "  result.\n"
                "\n"
                "== Results ==\n"
                "The deterministic result is solved: every cell holds a digit, and no digit\n"
                "  repeats.\n"
                "The random result rests on no guess, as nothing was guessed; its grid was\n"
                "  checked only for repeated digits.\n"
                "The random result is solved: every cell holds a digit, and no digit repeats.\n"
                "A complete search, which the schedule does not make, finds that the puzzle has\n"
                "  exactly one solution.\n"
                "The deterministic result is the solution.\n"
                "The random result is the solution.\n"
                "\n" +
                kResultBlocks);
}

// How the schedule works comes once, at the head, unless it is asked away.
TEST(ExplainOutput, HowTheScheduleWorksComesOnceAtTheHead) {
  const struct {
    Language language;
    const char* head;
  } cases[] = {{Language::kEnglish, "\nHow the schedule works: "},
               {Language::kChinese, "\n求解的步骤："}};
  for (const auto& test : cases) {
    const std::string text = explained(kOneCellOpen, test.language, false);
    EXPECT_EQ(text.find(test.head), 0U) << text;
    EXPECT_EQ(text.find(test.head, 1), std::string::npos);
    ExplainOptions options;
    options.language = test.language;
    options.summary = false;
    EXPECT_EQ(explained(grid_from_rows(kOneCellOpen), options).find(test.head), std::string::npos);
  }
}

// A board worked by hand: after sweep 1 of the deterministic pass, row 1 has 1 at column 7,
// which column 9 of the row still lists, stale, in its top left place; the cell given 1 shows
// its digit and no pencil marks.
TEST(ExplainOutput, PencilMarksAreABlockPerCellWithStaleCandidatesCrossed) {
  ExplainOptions options;
  options.language = Language::kEnglish;
  options.candidates = true;
  const std::string text = explained(
      board_of("000703000002090300100802006500070009240000013670000085000651000006000800010000060"),
      options);
  const std::string heading = "Candidates after sweep 1:\n";
  const std::size_t at = text.find(heading);
  ASSERT_NE(at, std::string::npos) << text;
  std::vector<std::string> lines;
  std::istringstream in(text.substr(at + heading.size()));
  for (std::string line; std::getline(in, line) && lines.size() < 35;) lines.push_back(line);
  // Cell (r, c) takes lines 4r to 4r + 2 and columns 14 (c / 3) + 4 (c % 3) to 2 more.
  const auto block = [&lines](int r, int c) {
    std::string marks;
    for (int k = 0; k < 3; ++k) {
      const std::string& line = lines[4 * r + k];
      const std::size_t from = 14 * (c / 3) + 4 * (c % 3);
      marks += (line + std::string(40, ' ')).substr(from, 3) + "/";
    }
    return marks;
  };
  EXPECT_EQ(block(0, 6), "   /[1]/   /");
  EXPECT_EQ(block(0, 3), "   / 7 /   /");
  EXPECT_EQ(block(0, 8).substr(0, 1), "x") << block(0, 8);
  EXPECT_EQ(lines[11], "------------+-------------+------------");
  EXPECT_NE(text.find("x a stale candidate"), std::string::npos);
}

// Colour adds terminal colours to the marks, which stay: without its colour sequences the output
// is the plain one.
TEST(ExplainOutput, ColourOnlyAddsToThePlainMarks) {
  const BoardRows board = {"..3.2.6..", "9..3.5..1", "..18.64..", "..81.29..", "7.......8",
                           "..67.82..", "..26.95..", "8..2.3..9", "..5.1.3.."};
  for (const Language language : {Language::kChinese, Language::kEnglish}) {
    const std::string coloured = explained(board, language, true);
    EXPECT_NE(coloured.find("\x1b[1;32m["), std::string::npos);
    std::string plain;
    for (std::size_t i = 0; i < coloured.size(); ++i) {
      if (coloured[i] == '\x1b') {
        i = coloured.find('m', i);
      } else {
        plain += coloured[i];
      }
    }
    EXPECT_EQ(plain, explained(board, language, false));
  }
}

// Columns on a terminal: two for a wide character.
std::size_t columns(const std::string& line) {
  std::size_t width = 0;
  for (const char ch : line) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      ++width;
    } else if (byte >= 0xE0) {
      width += 2;  // every three-byte character here is Chinese or full-width
    }
  }
  return width;
}

void expect_within_80_columns(const std::string& text, const std::string& where) {
  std::istringstream in(text);
  bool blocks = false;
  for (std::string line; std::getline(in, line);) {
    blocks = blocks || line == "计算机的确定性结果为";
    if (!blocks) {
      EXPECT_LE(columns(line), 80U) << where << ": " << line;
    }
  }
}

TEST(ExplainOutput, EveryLineFitsEightyColumnsOverTheEasedCorpus) {
  std::vector<CorpusPuzzle> puzzles;
  std::string error;
  if (!load_corpus("eased.txt", puzzles, error)) FAIL() << error;
  for (const Language language : {Language::kChinese, Language::kEnglish}) {
    ExplainOptions options;
    options.language = language;
    options.candidates = true;
    for (std::size_t i = 0; i < puzzles.size(); i += 7) {
      ByteSink sink;
      write_explanation(sink, explanation_of(run_on(puzzles[i].puzzle)), options);
      expect_within_80_columns(sink.text, puzzles[i].line);
      if (HasFailure()) return;
    }
  }
}

// The writes into one cell in sweep 1 of the deterministic pass, each told by the write before
// it, and the reasons of the placement there, worked by hand.
struct WritesCase {
  const char* name;
  const char* puzzle;
  int row;  // from 1
  int column;
  const char* writes;   // the cell's writes as step:digit:kind, in order
  const char* because;  // the placement's reasons as digit@cell<by, in order
};

std::string cell_name(const nlohmann::json& cell) {
  if (cell.is_null()) return "-";
  std::string name = "r";
  name += std::to_string(cell["row"].get<int>());
  name += 'c';
  name += std::to_string(cell["column"].get<int>());
  return name;
}

class WritesTest : public ::testing::TestWithParam<WritesCase> {};

TEST_P(WritesTest, TellsNewAgainAndOverAndWhatRulesOutTheRest) {
  const WritesCase& test = GetParam();
  const std::vector<nlohmann::json> lines = json_lines(run_on(board_of(test.puzzle)));
  ASSERT_GT(lines.size(), 1U);
  const nlohmann::json& sweep = lines[1];
  ASSERT_EQ(sweep["sweep"], 1);
  std::string writes;
  for (const nlohmann::json& w : sweep["writes"]) {
    if (w["row"] != test.row || w["column"] != test.column) continue;
    if (!writes.empty()) writes += ' ';
    writes += std::to_string(w["step"].get<int>()) + ":" + std::to_string(w["digit"].get<int>()) +
              ":" + w["kind"].get<std::string>();
  }
  EXPECT_EQ(writes, test.writes);
  std::string because = "no placement";
  for (const nlohmann::json& p : sweep["placed"]) {
    if (p["row"] != test.row || p["column"] != test.column) continue;
    because.clear();
    for (const nlohmann::json& e : p["because"]) {
      if (!because.empty()) because += ' ';
      because += std::to_string(e["digit"].get<int>()) + "@" + cell_name(e["cell"]) + "<" +
                 cell_name(e["by"]);
    }
  }
  EXPECT_EQ(because, test.because);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, WritesTest,
    ::testing::Values(
        // r5c7 is the only place of 7 in row 5 (step 4) and in box 6 (step 6), not in column 7
        // (r3c7 can hold it); the row's other empty cells each see a 7.
        WritesCase{
            "ForcedAgain",
            "000703000002090300100802006500070009240000013670000085000651000006000800010000060", 5,
            7, "4:7:new 6:7:again", "7@r5c3<r6c2 7@r5c4<r1c4 7@r5c5<r4c5 7@r5c6<r4c5"},
        // A naked single: its row, column and box hold the other eight digits.
        WritesCase{
            "NakedSingle",
            "000703000002090300100802006500070009240000013670000085000651000006000800010000060", 3,
            5, "3:4:new",
            "1@r3c5<r3c1 2@r3c5<r3c6 3@r3c5<r1c6 5@r3c5<r7c5 6@r3c5<r3c9 7@r3c5<r1c4 "
            "8@r3c5<r3c4 9@r3c5<r2c5"},
        // 1 and 2 each have only r1c1 in row 1, column 1 and box 1, so each step writes both,
        // the larger last; 2 stands, placed by step 4, and row 1's other cells each see a 2.
        WritesCase{
            "WrittenOver",
            "000000000000012000000000012000000000012000000000000000000000000021000000000000000", 1,
            1, "4:1:new 4:2:over 5:1:over 5:2:over 6:1:over 6:2:over",
            "2@r1c2<r8c2 2@r1c3<r5c3 2@r1c4<r2c6 2@r1c5<r2c6 2@r1c6<r2c6 2@r1c7<r3c9 "
            "2@r1c8<r3c9 2@r1c9<r3c9"}),
    [](const auto& info) { return std::string(info.param.name); });

// The boards that looked like mistakes, each told for what it is, worked by hand.
struct TeachingCase {
  const char* name;
  const char* puzzle;
  std::vector<const char*> english;  // sentences or grid lines the English output holds
  std::vector<const char*> absent;   // and does not
  const char* result;                // members of the JSON's last record
};

class TeachingTest : public ::testing::TestWithParam<TeachingCase> {};

TEST_P(TeachingTest, SaysWhatHappensWhereItHappens) {
  const TeachingCase& test = GetParam();
  ExplainOptions options;
  options.language = Language::kEnglish;
  options.candidates = true;
  const std::string text = explained(board_of(test.puzzle), options);
  for (const char* words : test.english) EXPECT_NE(text.find(words), std::string::npos) << words;
  for (const char* words : test.absent) EXPECT_EQ(text.find(words), std::string::npos) << words;
  const std::vector<nlohmann::json> lines = json_lines(run_on(board_of(test.puzzle)));
  const nlohmann::json expected = nlohmann::json::parse(test.result);
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(lines.back()[key], value) << key;
  for (const Language language : {Language::kChinese, Language::kEnglish}) {
    options.language = language;
    expect_within_80_columns(explained(board_of(test.puzzle), options), test.name);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, TeachingTest,
    ::testing::Values(
        // Sweep 1 places 1 at row 1, column 7 while column 9 still lists 1; the first trial's
        // sweep 6 places 8 twice in row 1 and again in column 3, and fails on it.
        TeachingCase{
            "StaleAndDoublePlacement",
            "000703000002090300100802006500070009240000013670000085000651000006000800010000060",
            {"Sweep 1, hidden single in a column (step 5): in column 7, only row 1 can "
             "hold 1.",
             "After sweep 6, row 1 holds 8 twice (column 1 and column 3).",
             "After sweep 6, column 3 holds 8 twice", "!8!<9>!8!| 7  6' 3 | 1' 5' 2'",
             "Row 1 holds 8 twice (column 1 and column 3).\nColumn 3 holds 8 twice",
             "With 9 tried, the copy holds a repeated digit, so the smaller candidate is "
             "tried\n  on the main board."},
            {},
            R"({"random_pass":"smaller","guess_digit":5,"guess_matches_solution":true,
                         "random_empty":0})"},
        // The README's puzzle: nothing guessed, and the texts say so.
        TeachingCase{
            "NothingGuessed",
            "530070000600195000098000060800060003400803001700020006060000280000419005000080079",
            {"Guess: no cell has exactly two candidates, so nothing is guessed.",
             "The random result rests on no guess"},
            {"both candidates"},
            R"({"random_pass":"larger","guess_digit":null,"guess_matches_solution":null,
                         "deterministic_empty":0,"deterministic_verdict":"solved",
                         "random_verdict":"solved"})"},
        // The guess 6 at row 1, column 3 is wrong; the random grid holds 17 wrong digits and 13
        // empty cells.
        TeachingCase{
            "WrongGuess",
            "080900710002800300000040080090200400020000090005007030050070000003009100041005070",
            {"The guess 6 at row 1, column 3 was wrong: the only solution has 4 there;",
             "The random result is partial: it has 13 cells still empty, so this grid is not a\n"
             "  solution.",
             "The random result is not the solution: 17 digits differ from it, and 13"},
            {},
            R"({"guess_digit":6,"guess_matches_solution":false,"random_empty":13,
                         "random_verdict":"partial"})"},
        // The first diabolical puzzle ends far from a solution.
        TeachingCase{
            "Unfinished",
            "083020090000800100029300008000098700070000060006740000300006980002005000010030540",
            {"The deterministic result is partial: it has 50 cells still empty, so this grid",
             "The random result is partial: it has 46 cells still empty, so this grid is not"},
            {},
            R"({"deterministic_empty":50,"random_empty":46,"guess_digit":6,
                         "deterministic_verdict":"partial","random_verdict":"partial"})"},
        // Both guesses fail, and the deterministic result is full but repeats 7 in column 1
        // (rows 6 and 9) and 1 in column 2 (rows 2 and 5): broken, not "complete".
        TeachingCase{
            "FullButBroken",
            "380470000400000705007000001500210000803706402000039106600000500201000008000098020",
            {"The deterministic result is broken: a digit repeats in a row, column or box, so\n"
             "  this grid is not a solution.\n"
             "Column 1 holds 7 twice (row 6 and row 9).\n"
             "Column 2 holds 1 twice (row 2 and row 5).\n"},
            {"is complete", "is solved"},
            R"({"deterministic_empty":0,"deterministic_verdict":"broken","random_verdict":null})"},
        // A repeated given: marked on the puzzle, and no word of two candidates.
        TeachingCase{
            "RepeatedGiven",
            "535070000600195000098000060800060003400803001700020006060000280000419005000080079",
            {"!5! 3 !5!| .  7  .", "Row 1 holds 5 twice (column 1 and column 3).",
             "With nothing guessed, the main board holds a repeated digit too, so there is no\n"
             "  random result.",
             "A complete search, which the schedule does not make, finds that the puzzle "
             "has\n  no solution."},
            {"both candidates", ". with", "Steps 3 to 6 read the same candidates"},
            R"({"random":null,"random_empty":null,"guess_digit":null,
                         "guess_matches_solution":null})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace sudoku
