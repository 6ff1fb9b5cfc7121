// The explanation's sentences, in both languages, against sentences written by hand.
#include "explain/note_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explain/text_wrap.h"

namespace sudoku {

namespace {

// One row of the table: a single placement with its sentence in both languages, so that the two
// wordings are checked against the same cell, digit and step.
struct PlacementCase {
  // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
  // only letters, digits and underscores.
  const char* name;
  Placement placement;  // 0-based, as the trace holds it
  const char* chinese;
  const char* english;
};

class PlacementWordsTest : public ::testing::TestWithParam<PlacementCase> {};

// Each technique by the name learners know it, with the step as its second label.
TEST_P(PlacementWordsTest, ReadsAsWrittenByHand) {
  const PlacementCase& test = GetParam();
  // The sweep number is fixed at 1 here, so every sentence in the table has to speak of sweep 1.
  EXPECT_EQ(placement_sentence(Language::kChinese, 1, test.placement), test.chinese);
  EXPECT_EQ(placement_sentence(Language::kEnglish, 1, test.placement), test.english);
}

// The row and column cases share {2, 6, 5}, so only the step decides which unit is named and which
// cell is singled out in it. Positions are worded from 1 while the digit is kept: {4, 5, 8} reads
// as row 5, column 6, digit 8, in box 4 / 3 * 3 + 5 / 3 + 1 = 5.
INSTANTIATE_TEST_SUITE_P(
    Steps, PlacementWordsTest,
    ::testing::Values(
        PlacementCase{"NakedSingle",
                      {1, 4, 4, PlacementStep::kSingleCandidate},
                      "第 1 轮，唯一余数（第 3 步）：第 2 行第 5 列只剩一个候选数 4。",
                      "Sweep 1, naked single (step 3): row 2, column 5 has only one candidate, 4."},
        PlacementCase{"HiddenSingleInARow",
                      {2, 6, 5, PlacementStep::kOnlyInRow},
                      "第 1 轮，行摒除（第 4 步）：第 3 行只有第 7 列能填 5。",
                      "Sweep 1, hidden single in a row (step 4): in row 3, only column 7 can hold "
                      "5."},
        PlacementCase{"HiddenSingleInAColumn",
                      {2, 6, 5, PlacementStep::kOnlyInColumn},
                      "第 1 轮，列摒除（第 5 步）：第 7 列只有第 3 行能填 5。",
                      "Sweep 1, hidden single in a column (step 5): in column 7, only row 3 can "
                      "hold 5."},
        PlacementCase{"HiddenSingleInABox",
                      {4, 5, 8, PlacementStep::kOnlyInBox},
                      "第 1 轮，宫摒除（第 6 步）：第 5 宫只有第 5 行第 6 列能填 8。",
                      "Sweep 1, hidden single in a box (step 6): in box 5, only row 5, column 6 "
                      "can hold 8."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoteWords, TheGuessNamesItsCellCandidatesAndADigitTheCellAlreadyHolds) {
  // The fields are found, row, column, smaller, larger and held. A held of 0 means the cell is
  // still empty, so no closing remark is expected.
  const TrialTrace trial{true, 0, 2, 4, 6, 0};
  EXPECT_EQ(trial_sentence(Language::kEnglish, trial),
            "Guess: row 1, column 3 is the first cell with exactly two candidates, 4 and 6. The "
            "larger, 6, is tried on a copy of the board; if that ends with a repeated digit, the "
            "smaller, 4, is tried on the main board.");
  // Here the cell already holds 7 though 2 and 7 are both still listed: a digit placed late in a
  // sweep reaches the candidates only when the next sweep starts. The text must then add a
  // sentence explaining this.
  const TrialTrace held{true, 4, 4, 2, 7, 7};
  EXPECT_EQ(trial_sentence(Language::kChinese, held),
            "试填：第 5 行第 5 列是第一个只剩两个候选数（2 和 7）的格子。先在副本上填较大的 7；"
            "如果出现重复的数字，再在原盘面上填较小的 2。最后一轮已在这一格填了 7，但它的候选数"
            "要到下一轮才更新。");
  // Nothing guessed speaks of no two candidates.
  EXPECT_EQ(trial_sentence(Language::kEnglish, TrialTrace{false, 0, 0, 0, 0, 0}),
            "Guess: no cell has exactly two candidates, so nothing is guessed. The copy of the "
            "board still runs its 10 sweeps.");
}

TEST(NoteWords, ATrialSaysWhatFollowsFromItsCheck) {
  const TrialTrace trial{true, 0, 2, 4, 6, 0};
  // The last argument says whether the board passed the check. A failed larger trial leads on to
  // the smaller one.
  EXPECT_EQ(outcome_sentence(Language::kEnglish, PassKind::kLarger, trial, false),
            "With 6 tried, the copy holds a repeated digit, so the smaller candidate is tried on "
            "the main board.");
  // The smaller digit is tried only after the larger has failed, so this failure can speak for
  // both candidates.
  EXPECT_EQ(outcome_sentence(Language::kChinese, PassKind::kSmaller, trial, false),
            "试填 4 之后，原盘面也有重复的数字，两个候选数都导致重复的数字，所以没有随机性结果。");
  EXPECT_EQ(outcome_sentence(Language::kChinese, PassKind::kLarger, trial, true),
            "试填 6 之后，副本没有重复的数字：它的盘面就是随机性结果。");
}

TEST(NoteWords, SettledSaysWhenThePassStoppedChangingTheBoard) {
  // The number is the last sweep that changed the board, so the two ends need wording of their
  // own: 0 means no sweep did, and 10, the length of a pass, leaves no later sweep to show that
  // the board settled.
  EXPECT_EQ(settled_sentence(Language::kChinese, 4), "第 4 轮之后盘面不再变化。");
  EXPECT_EQ(settled_sentence(Language::kEnglish, 0),
            "Sweep 1 changes nothing, and neither does any later sweep.");
  EXPECT_EQ(settled_sentence(Language::kEnglish, 10),
            "Sweep 10 still changed the board; the pass ends there.");
}

// A step list is one phrase: a line never ends inside "第 4、5、6 步", wherever it falls.
TEST(TextWrap, KeepsAStepListOnOneLine) {
  const std::string list = "第 4、5、6 步";
  for (int lead = 0; lead < 12; ++lead) {
    const std::string text =
        std::string(static_cast<std::size_t>(lead), 'a') + "一二三" + list + "填";
    const std::vector<std::string> lines = wrap_text(text, 16, 0);
    bool whole = false;
    for (const std::string& line : lines) {
      EXPECT_LE(display_width(line), 16) << line;
      whole = whole || line.find(list) != std::string::npos;
    }
    EXPECT_TRUE(whole) << text;
  }
}

}  // namespace

}  // namespace sudoku
