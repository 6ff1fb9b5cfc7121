// The whole dialogue on string streams, compared byte for byte.
#include "console/dialogue.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "console/stream_io.h"
#include "tests/board_text.h"
#include "tests/dialogue_run.h"

namespace {

const BoardRows kPuzzle = {"53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
                           "7...2...6", ".6....28.", "...419..5", "....8..79"};
// Its unique solution, known independently of this program.
const BoardRows kSolution = {"534678912", "672195348", "198342567", "859761423", "426853791",
                             "713924856", "961537284", "287419635", "345286179"};

std::string as_one_line(const std::string& text) {
  std::string line = text;
  for (char& ch : line) {
    if (ch == '\n') ch = ' ';
  }
  return line;
}

TEST(Dialogue, AllZerosPrintsZeroGridTwice) {
  std::string input;
  for (int i = 0; i < 81; ++i) input += "0\n";
  const DialogueRun run = run_dialogue_on(input);
  const std::string zero_line = "0 0 0 0 0 0 0 0 0 \n";
  std::string zeros;
  for (int i = 0; i < 9; ++i) zeros += zero_line;
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kPrompt + "\n\n" + kDeterministic + "\n" + zeros + "\n" + kRandom + "\n" +
                         zeros + "\n");
  EXPECT_EQ(run.err, "");
}

TEST(Dialogue, SpacingOfTheInputDoesNotMatter) {
  const std::string nine_lines = matrix_input(grid_from_rows(kPuzzle));
  std::string blank_lines;
  for (const char ch : nine_lines)
    blank_lines += ch == '\n' ? std::string("\n\n\r\n \t\n") : std::string(1, ch);
  std::string mixed;
  const char kSeparators[] = "\t\v\f\r\n ";
  int separator = 0;
  for (const char ch : as_one_line(nine_lines)) {
    mixed += ch == ' ' ? kSeparators[separator++ % 6] : ch;
  }
  const Grid solution = grid_from_rows(kSolution);
  const std::string expected = expected_output(solution, &solution);
  for (const std::string& input : {nine_lines, as_one_line(nine_lines), blank_lines, mixed}) {
    const DialogueRun run = run_dialogue_on(input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected) << "input: " << input;
  }
}

TEST(Dialogue, PuzzleSolvedInTheFirstPassShowsTheSolutionTwice) {
  const DialogueRun run = run_dialogue_on(matrix_input(grid_from_rows(kPuzzle)));
  const Grid solution = grid_from_rows(kSolution);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, expected_output(solution, &solution));
  EXPECT_EQ(run.err, "");
}

// Signs and leading zeros are read as integer extraction reads them.
TEST(Dialogue, SignsAndLeadingZerosAreAccepted) {
  std::string input = matrix_input(grid_from_rows(kPuzzle));
  const std::string plain = run_dialogue_on(input).out;
  // The puzzle's first cells are 5, 3, 0, 0.
  const std::string long_zeros(100000, '0');
  const std::string variants[] = {"+5 3 -0 +0", "005 03 00 -00",
                                  long_zeros + "5 3 " + long_zeros + " 0"};
  for (const std::string& start : variants) {
    const DialogueRun run = run_dialogue_on(start + input.substr(std::string("5 3 0 0").size()));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, plain) << start.substr(0, 40);
  }
}

// Two puzzles of the eased corpus whose first two-candidate cell, after the deterministic pass,
// takes its smaller candidate: the larger one ends in a repeated digit, the smaller one is tried
// on the main board and completes it, and a complete grid free of repeats that keeps the givens
// can only be the known solution.
TEST(Dialogue, SmallerCandidateOnTheMainBoardIsPrintedWhenTheLargerFails) {
  const Grid solved_in_tenth_sweep = grid_from_line(
      "504001009000890000002000401700106090060080070029705004207000500000052000100400908");
  const Grid solved_in_tenth_sweep_solution = grid_from_line(
      "574321689613894257982567431735146892461289375829735164297618543348952716156473928");
  const DialogueRun tenth = run_dialogue_on(matrix_input(solved_in_tenth_sweep));
  EXPECT_EQ(tenth.status, 0);
  EXPECT_EQ(tenth.out,
            expected_output(solved_in_tenth_sweep_solution, &solved_in_tenth_sweep_solution));

  const Grid partial = grid_from_line(
      "000703000002090300100802006500070009240000013670000085000651000006000800010000060");
  const Grid partial_solution = grid_from_line(
      "958763142462195378137842596581374629249586713673219485824651937396427851715938264");
  const DialogueRun run = run_dialogue_on(matrix_input(partial));
  EXPECT_EQ(run.status, 0);
  const std::string random_block = kRandom + "\n" + grid_lines(partial_solution) + "\n";
  ASSERT_GT(run.out.size(), random_block.size());
  EXPECT_EQ(run.out.substr(run.out.size() - random_block.size()), random_block);
}

TEST(Dialogue, InputAfterTheLastValueIsNeverRead) {
  const std::string matrix = as_one_line(matrix_input(grid_from_rows(kPuzzle)));
  const std::string input = matrix.substr(0, matrix.size() - 2) + "x junk\n-7 99999999999";
  const DialogueRun run = run_dialogue_on(input);
  const Grid solution = grid_from_rows(kSolution);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, expected_output(solution, &solution));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.unread, "x junk\n-7 99999999999");
}

// Givens that already repeat a digit: both copies stay, so both trials stay inconsistent and
// nothing follows the deterministic block.
TEST(Dialogue, RepeatedGivenPrintsNoRandomResult) {
  const BoardRows inputs[] = {
      {"..5...5..", ".........", ".........", ".........", ".........", ".........", ".........",
       ".........", "........."},
      {".5.......", "5........", ".........", ".........", ".........", ".........", ".........",
       ".........", "........."},
  };
  for (const BoardRows& rows : inputs) {
    const Grid grid = grid_from_rows(rows);
    const DialogueRun run = run_dialogue_on(matrix_input(grid));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected_output(grid, nullptr));
  }
}

TEST(Dialogue, ConflictingGivenInARealPuzzleEndsAfterTheDeterministicBlock) {
  Grid grid = grid_from_rows(kPuzzle);
  grid[0][8] = 5;  // row 0 already has 5 in column 0
  const DialogueRun run = run_dialogue_on(matrix_input(grid));
  EXPECT_EQ(run.status, 0);
  const std::string head = kPrompt + "\n\n" + kDeterministic + "\n";
  ASSERT_EQ(run.out.substr(0, head.size()), head);
  ASSERT_EQ(run.out.size(), head.size() + std::size_t{9 * 19 + 1}) << "a random block was printed";
  EXPECT_EQ(run.out.substr(head.size(), 4), "5 3 ");  // both copies of 5 are kept
  EXPECT_EQ(run.out.substr(head.size() + 16, 2), "5 ");
}

// The one-line notation: 81 digits and dots in one token.
std::string one_line(const BoardRows& rows, char empty) {
  std::string line;
  for (const char* row : rows) line += row;
  for (char& ch : line) {
    if (ch == '.') ch = empty;
  }
  return line;
}

TEST(Dialogue, OneLineMatrixGivesTheSameRunAsSpacedNumbers) {
  const std::string spaced = run_dialogue_on(matrix_input(grid_from_rows(kPuzzle))).out;
  for (const std::string& input :
       {one_line(kPuzzle, '.'), one_line(kPuzzle, '0'), "\n\t " + one_line(kPuzzle, '.') + "\n",
        one_line(kPuzzle, '.') + " trailing junk -1"}) {
    const DialogueRun run = run_dialogue_on(input);
    EXPECT_EQ(run.status, 0) << input;
    EXPECT_EQ(run.out, spaced) << input;
    EXPECT_EQ(run.err, "") << input;
  }
}

// A token that the integer reading takes as a value from 0 to 9 is one cell, even when it is 81
// characters long.
TEST(Dialogue, EightyOneCharacterNumberInRangeStaysOneCell) {
  const std::string five = std::string(80, '0') + "5";
  std::string input = five;
  for (int i = 1; i < 81; ++i) input += " 0";
  Grid grid{};
  grid[0][0] = 5;
  EXPECT_EQ(run_dialogue_on(input).out, run_dialogue_on(matrix_input(grid)).out);

  const DialogueRun zeros = run_dialogue_on(std::string(81, '0'));
  EXPECT_EQ(zeros.status, 1);
  EXPECT_EQ(zeros.out, kPrompt + "\n");
}

// The input error line, spelled out in GBK here independently of the program's texts:
// "输入错误：第 R 行第 C 列：" and then what was wrong.
std::string input_error(int row, int column, const std::string& what) {
  return "\xCA\xE4\xC8\xEB\xB4\xED\xCE\xF3\xA3\xBA\xB5\xDA " + std::to_string(row) +
         " \xD0\xD0\xB5\xDA " + std::to_string(column) + " \xC1\xD0\xA3\xBA" + what + "\n";
}
// "输入在读满 81 个整数之前结束"
const std::string kEnded =
    "\xCA\xE4\xC8\xEB\xD4\xDA\xB6\xC1\xC2\xFA 81 \xB8\xF6\xD5\xFB\xCA\xFD\xD6\xAE\xC7\xB0\xBD\xE1"
    "\xCA\xF8";
// "“TOKEN”不是整数"
std::string not_integer(const std::string& token) {
  return "\xA1\xB0" + token + "\xA1\xB1\xB2\xBB\xCA\xC7\xD5\xFB\xCA\xFD";
}
// "“TOKEN”不在 0 到 9 之间"
std::string out_of_range(const std::string& token) {
  return "\xA1\xB0" + token + "\xA1\xB1\xB2\xBB\xD4\xDA 0 \xB5\xBD 9 \xD6\xAE\xBC\xE4";
}

std::string zeros(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "0 ";
  return text;
}

struct BadInput {
  const char* name;
  std::string input;
  int row, column;
  std::string what;
};

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, PromptOnlyAndOneErrorLine) {
  const BadInput& bad = GetParam();
  const DialogueRun run = run_dialogue_on(bad.input);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, kPrompt + "\n");
  EXPECT_EQ(run.err, input_error(bad.row, bad.column, bad.what));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInputTest,
    ::testing::Values(
        BadInput{"Empty", "", 1, 1, kEnded}, BadInput{"OnlyWhitespace", " \n\t\r\n", 1, 1, kEnded},
        BadInput{"EndsAfterForty", zeros(40), 5, 5, kEnded},
        BadInput{"EndsAfterEighty", zeros(80) + "\n", 9, 9, kEnded},
        BadInput{"Word", zeros(10) + "abc 0", 2, 2, not_integer("abc")},
        BadInput{"LoneSign", zeros(3) + "- 5", 1, 4, not_integer("-")},
        BadInput{"SignThenLetter", "+x", 1, 1, not_integer("+x")},
        BadInput{"LetterAfterDigit", "5x", 1, 2, not_integer("x")},
        BadInput{"Comma", "0,0", 1, 2, not_integer(",0")},
        BadInput{"Decimal", "1.5", 1, 2, not_integer(".5")},
        BadInput{"Hex", "0x1", 1, 2, not_integer("x1")},
        BadInput{"Ten", zeros(80) + "10", 9, 9, out_of_range("10")},
        BadInput{"TwelveThenLetters", "12abc", 1, 1, out_of_range("12")},
        BadInput{"Negative", "0 -1", 1, 2, out_of_range("-1")},
        BadInput{"BeyondInt32", "2147483648", 1, 1, out_of_range("2147483648")},
        BadInput{"BeyondInt64", "-99999999999999999999999", 1, 1,
                 out_of_range("-99999999999999999999999")},
        BadInput{"WrapsToFiveIn64Bits", "18446744073709551621", 1, 1,
                 out_of_range("18446744073709551621")},
        BadInput{"LongNumberIsCut", std::string(1000, '7'), 1, 1,
                 out_of_range(std::string(32, '7') + "...")},
        BadInput{"LongWordIsCut", std::string(100000, 'a'), 1, 1,
                 not_integer(std::string(32, 'a') + "...")},
        BadInput{"ControlBytesAreEscaped", "\x1b[2J\x7f", 1, 1, not_integer("\\x1B[2J\\x7F")},
        BadInput{"NonAsciiIsEscaped", "\xCE\xE5", 1, 1, not_integer("\\xCE\\xE5")},
        BadInput{"NulByte", std::string("0 \0", 3), 1, 2, not_integer("\\x00")},
        // One token of digits and dots one short of, or one past, the one-line matrix.
        BadInput{"OneLineTooShortWithDot", "." + std::string(79, '1'), 1, 1,
                 not_integer("." + std::string(31, '1') + "...")},
        BadInput{"OneLineTooLongWithDot", "." + std::string(81, '1'), 1, 1,
                 not_integer("." + std::string(31, '1') + "...")},
        BadInput{"OneLineTooShortDigits", std::string(80, '1'), 1, 1,
                 out_of_range(std::string(32, '1') + "...")},
        BadInput{"OneLineTooLongDigits", std::string(82, '1'), 1, 1,
                 out_of_range(std::string(32, '1') + "...")},
        BadInput{"OneLineWithLetter", std::string(80, '1') + "x", 1, 1,
                 out_of_range(std::string(32, '1') + "...")}),
    [](const auto& info) { return std::string(info.param.name); });

// A stream buffer that takes `capacity` bytes and then refuses, like a full disk.
class FullBuffer : public std::streambuf {
 public:
  explicit FullBuffer(std::size_t capacity) : capacity_(capacity) {}

 protected:
  int_type overflow(int_type ch) override {
    if (written_ == capacity_) return traits_type::eof();
    ++written_;
    return traits_type::not_eof(ch);
  }

 private:
  std::size_t capacity_;
  std::size_t written_ = 0;
};

// "输出错误：无法写入标准输出"
const std::string kOutputFailed =
    "\xCA\xE4\xB3\xF6\xB4\xED\xCE\xF3\xA3\xBA\xCE\xDE\xB7\xA8\xD0\xB4\xC8\xEB\xB1\xEA\xD7\xBC\xCA"
    "\xE4\xB3\xF6\n";

TEST(Dialogue, FailedOutputIsReportedAndNotSuccess) {
  const std::string input = matrix_input(grid_from_rows(kPuzzle));
  for (const std::size_t capacity : {0, 5, 17, 100, 400}) {
    FullBuffer buffer(capacity);
    std::ostream out(&buffer);
    std::istringstream in(input);
    std::ostringstream err;
    CandidateCube a;
    Grid b;
    CandidateCube c;
    Grid d;
    EXPECT_EQ(run_dialogue(in, out, err, a, b, c, d), 2) << capacity;
    EXPECT_EQ(err.str(), kOutputFailed) << capacity;
  }
}

}  // namespace
