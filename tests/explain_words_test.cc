// The words of the trace, in both languages, against sentences written by hand.
#include "explain/explain_words.h"

#include <gtest/gtest.h>

#include <string>

namespace sudoku {

namespace {

// Compares the trace's sentences with literals written out in full, so a change to wording,
// punctuation or numbering shows up as a failed comparison. Placements run through one
// parameterized test that checks both languages from the same record; guesses, trial outcomes and
// settling build their records inline and check a chosen language for each case. The records hold
// 0-based positions and the sentences 1-based ones, while digits and sweep numbers are printed
// unchanged.
struct PlacementCase {
  // Becomes the last part of the test's name, so it must be unique in the suite and hold only
  // letters, digits or underscores.
  const char* name;
  Placement placement;  // 0-based, as the trace holds it
  const char* chinese;
  const char* english;
};

class PlacementWordsTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementWordsTest, ReadsAsWrittenByHand) {
  const PlacementCase& test = GetParam();
  EXPECT_EQ(placement_words(Language::kChinese, 1, test.placement), test.chinese);
  EXPECT_EQ(placement_words(Language::kEnglish, 1, test.placement), test.english);
}

// One case for each of steps 3 to 6. The box number is derived from the cell: row 4, column 5
// gives 4 / 3 * 3 + 5 / 3 = 4, printed as box 5.
INSTANTIATE_TEST_SUITE_P(
    Steps, PlacementWordsTest,
    ::testing::Values(PlacementCase{"SingleCandidate",
                                    {1, 4, 4, PlacementStep::kSingleCandidate},
                                    "第 1 轮第 3 步：第 2 行第 5 列只剩一个候选数 4",
                                    "sweep 1, step 3: row 2, column 5 has only one candidate, 4"},
                      PlacementCase{"OnlyInRow",
                                    {2, 6, 5, PlacementStep::kOnlyInRow},
                                    "第 1 轮第 4 步：第 3 行只有第 7 列能填 5",
                                    "sweep 1, step 4: in row 3, only column 7 can hold 5"},
                      PlacementCase{"OnlyInColumn",
                                    {2, 6, 5, PlacementStep::kOnlyInColumn},
                                    "第 1 轮第 5 步：第 7 列只有第 3 行能填 5",
                                    "sweep 1, step 5: in column 7, only row 3 can hold 5"},
                      PlacementCase{"OnlyInBox",
                                    {4, 5, 8, PlacementStep::kOnlyInBox},
                                    "第 1 轮第 6 步：第 5 宫只有第 5 行第 6 列能填 8",
                                    "sweep 1, step 6: in box 5, only row 5, column 6 can hold 8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExplainWords, TheGuessNamesItsCellCandidatesAndADigitTheCellAlreadyHolds) {
  const TrialTrace trial{true, 0, 3, 4, 8, 0};
  EXPECT_EQ(trial_words(Language::kEnglish, trial),
            "guess: row 1, column 4 is the first cell with exactly two candidates, 4 and 8; the "
            "larger, 8, is tried on a copy of the board, and if that fails the smaller, 4, on the "
            "main board");
  // The last field is the digit the cell already holds, 0 for none. Here it is 2, which adds the
  // closing parenthesis to the sentence.
  const TrialTrace held{true, 8, 8, 2, 6, 2};
  EXPECT_EQ(trial_words(Language::kChinese, held),
            "试填：第 9 行第 9 列是第一个只剩两个候选数（2 和 6）的格子；先在副本上填较大的 6，"
            "不行再在原盘面上填较小的 2（最后一轮已在这一格填了 2，但它的候选数要到下一轮才更新）");
  EXPECT_EQ(trial_words(Language::kEnglish, TrialTrace{false, 0, 0, 0, 0, 0}),
            "guess: no cell has exactly two candidates, so nothing is guessed; the copy still runs "
            "its 10 sweeps");
}

TEST(ExplainWords, AFailedTrialNamesTheRepeatedDigitAndWhatFollows) {
  const TrialTrace trial{true, 0, 3, 4, 8, 0};
  // Index 2 is column 3, and the cells {1, 2} and {7, 2} share it, so the sentence gives only
  // their rows, 2 and 8.
  const TrialOutcome repeat{false, {RepeatUnit::kColumn, 2, 5, {1, 2}, {7, 2}}};
  EXPECT_EQ(outcome_words(Language::kEnglish, PassKind::kLarger, trial, repeat),
            "with 8 tried, the copy holds 5 twice in column 3 (row 2 and row 8): the smaller "
            "candidate is tried on the main board");
  EXPECT_EQ(outcome_words(Language::kChinese, PassKind::kSmaller, trial, repeat),
            "试填 4 之后，原盘面的第 3 列有两个 5（第 2 行和第 8 行）：两次试填都有重复的数字，"
            "没有随机性结果");
  // Two cells of a box can differ in both row and column, so both are named for each.
  const TrialOutcome box{false, {RepeatUnit::kBox, 0, 5, {0, 1}, {1, 0}}};
  EXPECT_EQ(
      outcome_words(Language::kEnglish, PassKind::kSmaller, TrialTrace{false, 0, 0, 0, 0, 0}, box),
      "with nothing guessed, the main board holds 5 twice in box 1 (row 1, column 2 and row "
      "2, column 1): both trials repeat a digit, so there is no random result");
  EXPECT_EQ(outcome_words(Language::kChinese, PassKind::kLarger, trial, TrialOutcome{true, {}}),
            "试填 8 之后，副本没有重复的数字：它的盘面就是随机性结果");
}

TEST(ExplainWords, SettledSaysWhenThePassStoppedChangingTheBoard) {
  EXPECT_EQ(settled_words(Language::kChinese, 4), "第 4 轮之后盘面不再变化");
  // Zero means that no sweep changed the board, so the sentence speaks of sweep 1 instead of a
  // sweep 0.
  EXPECT_EQ(settled_words(Language::kEnglish, 0),
            "sweep 1 changes nothing, and neither does any later sweep");
  // Ten is the last sweep of a pass, so no later sweep can show that the board has settled.
  EXPECT_EQ(settled_words(Language::kEnglish, 10),
            "sweep 10 still changed the board; the pass ends there");
}

}  // namespace

}  // namespace sudoku
