// The whole dialogue on strings, compared byte for byte.
#include "console/dialogue.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#include "console/matrix_input.h"
#include "console/repeated_given.h"
#include "console/texts.h"
#include "io/encoding.h"
#include "io/io_error.h"
#include "io/language.h"
#include "io/string_io.h"
#include "tests/support/board_text.h"
#include "tests/support/dialogue_run.h"

namespace sudoku {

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

  // 81 zeros that the input ends after are the empty puzzle; with values after them, one value.
  EXPECT_EQ(run_dialogue_on(std::string(81, '0') + "\n").out,
            run_dialogue_on(matrix_input({})).out);
  std::string then_five = std::string(81, '0') + " 5";
  for (int i = 2; i < 81; ++i) then_five += " 0";
  Grid second{};
  second[0][1] = 5;
  EXPECT_EQ(run_dialogue_on(then_five).out, run_dialogue_on(matrix_input(second)).out);
}

// The messages, spelled out in GBK here independently of the program's texts. Every one opens
// with "输入错误：".
const std::string kInputError = "\xCA\xE4\xC8\xEB\xB4\xED\xCE\xF3\xA3\xBA";
// "第 R 行第 C 列：" and then what was wrong.
std::string at(int row, int column, const std::string& what) {
  return "\xB5\xDA " + std::to_string(row) + " \xD0\xD0\xB5\xDA " + std::to_string(column) +
         " \xC1\xD0\xA3\xBA" + what;
}
// "输入在读满 81 个整数之前结束"
const std::string kEnded =
    "\xCA\xE4\xC8\xEB\xD4\xDA\xB6\xC1\xC2\xFA 81 \xB8\xF6\xD5\xFB\xCA\xFD\xD6\xAE\xC7\xB0\xBD\xE1"
    "\xCA\xF8";
// "；开头的 N 个数字被当作一个整数读入，一行形式中的空位请用点（.）表示"
std::string read_as_one_number(int digits) {
  return "\xA3\xBB\xBF\xAA\xCD\xB7\xB5\xC4 " + std::to_string(digits) +
         " \xB8\xF6\xCA\xFD\xD7\xD6\xB1\xBB\xB5\xB1\xD7\xF7\xD2\xBB\xB8\xF6\xD5\xFB\xCA\xFD\xB6\xC1"
         "\xC8\xEB\xA3\xAC\xD2\xBB\xD0\xD0\xD0\xCE\xCA\xBD\xD6\xD0\xB5\xC4\xBF\xD5\xCE\xBB\xC7\xEB"
         "\xD3\xC3\xB5\xE3\xA3\xA8.\xA3\xA9\xB1\xED\xCA\xBE";
}
// "“TOKEN”不是整数"
std::string not_integer(const std::string& token) {
  return "\xA1\xB0" + token + "\xA1\xB1\xB2\xBB\xCA\xC7\xD5\xFB\xCA\xFD";
}
// "“TOKEN”不在 0 到 9 之间"
std::string out_of_range(const std::string& token) {
  return "\xA1\xB0" + token + "\xA1\xB1\xB2\xBB\xD4\xDA 0 \xB5\xBD 9 \xD6\xAE\xBC\xE4";
}
// "…（已截断）", after a quoted token that was cut.
const std::string kCut = "\xA1\xAD\xA3\xA8\xD2\xD1\xBD\xD8\xB6\xCF\xA3\xA9";
// "一行形式的矩阵"
const std::string kOneLine = "\xD2\xBB\xD0\xD0\xD0\xCE\xCA\xBD\xB5\xC4\xBE\xD8\xD5\xF3";
// "一行形式的矩阵要有 81 个字符，这里有 N 个"
std::string one_line_length(std::size_t length) {
  return kOneLine +
         "\xD2\xAA\xD3\xD0 81 \xB8\xF6\xD7\xD6\xB7\xFB\xA3\xAC\xD5\xE2\xC0\xEF\xD3\xD0 " +
         std::to_string(length) + " \xB8\xF6";
}
// "一行形式的矩阵第 R 行第 C 列：“X”不是数字，空位请用 0 或点（.）表示"
std::string placeholder(int row, int column, const std::string& ch) {
  return kOneLine + at(row, column,
                       "\xA1\xB0" + ch +
                           "\xA1\xB1\xB2\xBB\xCA\xC7\xCA\xFD\xD7\xD6\xA3\xAC\xBF\xD5\xCE\xBB\xC7"
                           "\xEB\xD3\xC3 0 \xBB\xF2\xB5\xE3\xA3\xA8.\xA3\xA9\xB1\xED\xCA\xBE");
}

// "九行形式的矩阵"
const std::string kNineRows = "\xBE\xC5\xD0\xD0\xD0\xCE\xCA\xBD\xB5\xC4\xBE\xD8\xD5\xF3";
// "九行形式的矩阵第 R 行要有 9 个字符，这里有 N 个"
std::string row_length(int row, std::size_t length) {
  return kNineRows + "\xB5\xDA " + std::to_string(row) +
         " \xD0\xD0\xD2\xAA\xD3\xD0 9 \xB8\xF6\xD7\xD6\xB7\xFB\xA3\xAC\xD5\xE2\xC0\xEF\xD3\xD0 " +
         std::to_string(length) + " \xB8\xF6";
}
// "九行形式的矩阵第 R 行第 C 列：“X”不是数字，空位请用 0 或点（.）表示"
std::string row_not_digit(int row, int column, const std::string& ch) {
  return kNineRows + at(row, column,
                        "\xA1\xB0" + ch +
                            "\xA1\xB1\xB2\xBB\xCA\xC7\xCA\xFD\xD7\xD6\xA3\xAC\xBF\xD5\xCE\xBB\xC7"
                            "\xEB\xD3\xC3 0 \xBB\xF2\xB5\xE3\xA3\xA8.\xA3\xA9\xB1\xED\xCA\xBE");
}
// "九行形式的矩阵在读满 9 行之前结束，这里有 N 行"
std::string rows_ended(int rows) {
  return kNineRows +
         "\xD4\xDA\xB6\xC1\xC2\xFA 9 "
         "\xD0\xD0\xD6\xAE\xC7\xB0\xBD\xE1\xCA\xF8\xA3\xAC\xD5\xE2\xC0\xEF\xD3\xD0 " +
         std::to_string(rows) + " \xD0\xD0";
}

// The puzzle as nine tokens, one a row, `empty` for its empty cells, parted by `between`.
std::string as_rows(const BoardRows& rows, const std::string& empty, const std::string& between) {
  std::string text;
  for (const char* row : rows) {
    if (!text.empty()) text += between;
    for (const char* ch = row; *ch != '\0'; ++ch) text += *ch == '.' ? empty : std::string(1, *ch);
  }
  return text;
}

// The full-width forms in GBK.
const std::string kWideFive = "\xA3\xB5";         // "５"
const std::string kWideSpace = "\xA1\xA1";        // "　"
const std::string kWideDot = "\xA3\xAE";          // "．"
const std::string kIdeographicStop = "\xA1\xA3";  // "。"

std::string zeros(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "0 ";
  return text;
}

std::string repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// The one-line puzzle with its empty cells written as `empty`.
std::string with_empty_cells(const std::string& empty) {
  std::string line;
  for (const char ch : one_line(kPuzzle, '.')) line += ch == '.' ? empty : std::string(1, ch);
  return line;
}

// Digits, dots and spaces in their full-width forms.
std::string wide(const std::string& ascii) {
  std::string text;
  for (const char ch : ascii) {
    if (ch == ' ') {
      text += kWideSpace;
    } else if (ch == '.') {
      text += kWideDot;
    } else {
      text += '\xA3';
      text += static_cast<char>(0xB0 + (ch - '0'));
    }
  }
  return text;
}

struct BadInput {
  const char* name;
  std::string input;
  std::string message;  // after "输入错误："
};

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, PromptOnlyAndOneErrorLine) {
  const BadInput& bad = GetParam();
  const DialogueRun run = run_dialogue_on(bad.input);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, kPrompt + "\n");
  EXPECT_EQ(run.err, kInputError + bad.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInputTest,
    ::testing::Values(
        BadInput{"Empty", "", at(1, 1, kEnded)},
        BadInput{"OnlyWhitespace", " \n\t\r\n", at(1, 1, kEnded)},
        BadInput{"OnlyByteOrderMark", "\xEF\xBB\xBF", at(1, 1, kEnded)},
        BadInput{"EndsAfterForty", zeros(40), at(5, 5, kEnded)},
        BadInput{"EndsAfterEighty", zeros(80) + "\n", at(9, 9, kEnded)},
        BadInput{"Word", zeros(10) + "abc 0", at(2, 2, not_integer("abc"))},
        BadInput{"LoneSign", zeros(3) + "- 5", at(1, 4, not_integer("-"))},
        BadInput{"SignThenLetter", "+x", at(1, 1, not_integer("+x"))},
        BadInput{"LetterAfterDigit", "5x", at(1, 2, not_integer("x"))},
        BadInput{"CommaPartsCells", "0,0", at(1, 3, kEnded)},
        BadInput{"Decimal", "0 1.5", at(1, 3, not_integer(".5"))},
        BadInput{"Hex", "0x1", at(1, 2, not_integer("x1"))},
        BadInput{"Ten", zeros(80) + "10", at(9, 9, out_of_range("10"))},
        BadInput{"TwelveThenLetters", "12abc", at(1, 1, out_of_range("12"))},
        BadInput{"Negative", "0 -1", at(1, 2, out_of_range("-1"))},
        BadInput{"BeyondInt32", "0 2147483648", at(1, 2, out_of_range("2147483648"))},
        BadInput{"BeyondInt64", "0 -99999999999999999999999",
                 at(1, 2, out_of_range("-99999999999999999999999"))},
        BadInput{"WrapsToFiveIn64Bits", "0 18446744073709551621",
                 at(1, 2, out_of_range("18446744073709551621"))},
        BadInput{"LongNumberIsCut", "0 " + std::string(1000, '7'),
                 at(1, 2, out_of_range(std::string(32, '7') + kCut))},
        BadInput{"LongWordIsCut", std::string(100000, 'a'),
                 at(1, 1, not_integer(std::string(32, 'a') + kCut))},
        // Never inside a character: 31 bytes of ASCII leave no room for the two of "五".
        BadInput{"CutBetweenCharacters",
                 std::string(31, 'a') + "\xCE\xE5"
                                        "b",
                 at(1, 1, not_integer(std::string(31, 'a') + kCut))},
        BadInput{"ControlBytesAreEscaped", "\x1b[2J\x7f", at(1, 1, not_integer("\\x1B[2J\\x7F"))},
        BadInput{"TextIsShownAsText", "\xCE\xE5", at(1, 1, not_integer("\xCE\xE5"))},
        BadInput{"WideDigitAsText", "0 x" + kWideFive, at(1, 2, not_integer("x" + kWideFive))},
        BadInput{"InvalidBytesAreEscaped", "\x80\xFF\xCE",
                 at(1, 1, not_integer("\\x80\\xFF\\xCE"))},
        BadInput{"WideDotBeforeADigitIsNoInteger", "0 " + kWideDot + "5",
                 at(1, 2, not_integer(kWideDot + "5"))},
        BadInput{"LoneDotsAreCells", repeated(". ", 80), at(9, 9, kEnded)},
        BadInput{"DotAfterADigitIsNoCell", "0 5. 0", at(1, 3, not_integer("."))},
        BadInput{"NulByte", std::string("0 \0", 3), at(1, 2, not_integer("\\x00"))},
        // A first token of digits and dots that is plainly a one-line matrix of the wrong length.
        BadInput{"OneLineTooShort", one_line(kPuzzle, '.').substr(1), one_line_length(80)},
        BadInput{"OneLineTooLong", one_line(kPuzzle, '.') + ".", one_line_length(82)},
        BadInput{"OneLineTooShortDigits", std::string(80, '1'), one_line_length(80)},
        BadInput{"OneLineFarTooLong", std::string(100000, '1'), one_line_length(100000)},
        BadInput{"TwentyDigits", "18446744073709551621", one_line_length(20)},
        BadInput{"WideOneLineTooShort", repeated(kWideDot, 60), one_line_length(60)},
        BadInput{"NineteenIsNoOneLine", std::string(19, '.'), row_length(1, 19)},
        BadInput{"LetterAfterEightyDigits", std::string(80, '1') + "x", placeholder(9, 9, "x")},
        // Another placeholder for empty cells.
        BadInput{"PlaceholderX", with_empty_cells("x"), placeholder(1, 3, "x")},
        BadInput{"PlaceholderStar", with_empty_cells("*"), placeholder(1, 3, "*")},
        BadInput{"PlaceholderUnderscore", with_empty_cells("_"), placeholder(1, 3, "_")},
        BadInput{"PlaceholderDash", with_empty_cells("-"), placeholder(1, 3, "-")},
        BadInput{"PlaceholderAfterDots", "." + with_empty_cells("x").substr(1),
                 placeholder(1, 3, "x")},
        // 81 digits in one token are one value, as the integer reading takes them.
        BadInput{"EightyOneZerosThenAValue", std::string(81, '0') + " 0", at(1, 3, kEnded)},
        BadInput{"EightyZerosAndADigit", std::string(80, '0') + "7\n",
                 at(1, 2, kEnded + read_as_one_number(81))},
        BadInput{"ShortZerosEndPlainly", std::string(19, '0'), at(1, 2, kEnded)},
        // Nine rows: a refused token switches to them when it and those before look like rows.
        BadInput{"RefusedFirstRowTooShort", "53..7... 6..195...", row_length(1, 8)},
        BadInput{"DecimalFirst", "1.5", row_length(1, 3)},
        BadInput{"OutOfRangeFirst", "2147483648", row_length(1, 10)},
        BadInput{"LaterRowTooShort", "53..7.... 6..195... .98....6 8...6...3", row_length(3, 8)},
        BadInput{"LaterRowTooLong", as_rows(kPuzzle, ".", "\n") + ".", row_length(9, 10)},
        BadInput{"LongRowIsCounted", "53..7.... " + std::string(100000, '1'),
                 row_length(2, 100000)},
        BadInput{"RowWithALetter", "53..7.... 6..1x5...", row_not_digit(2, 5, "x")},
        BadInput{"RowWithAWord", "53..7.... 6..195... abc", row_length(3, 3)},
        BadInput{"RowsEnd", "53..7.... 6..195...\n.98....6.\n", rows_ended(3)},
        BadInput{"RowsAfterCellsEnd", "000000005 000000000 53..7....", rows_ended(3)},
        // No switch: a token before the refused one is not nine long or not plain, or nine
        // tokens came before it, or it is long enough for a one-line matrix.
        BadInput{"ShortTokenBeforeTheRow", "0 53..7....", at(1, 2, out_of_range("53"))},
        BadInput{"SignedTokenBeforeTheRow", "+00000005 530070000",
                 at(1, 2, out_of_range("530070000"))},
        BadInput{"RowAfterNineTokens", repeated("000000000 ", 9) + "53..7....",
                 at(2, 1, out_of_range("53"))},
        BadInput{"RowWithALetterIsNoRow", "53..7x...", at(1, 1, out_of_range("53"))}),
    [](const auto& info) { return std::string(info.param.name); });

// A source that gives some bytes and then fails to read, as a directory or a closed descriptor
// does.
StringSource failing_source(std::string_view bytes, int error) { return {bytes, 0, error}; }

TEST(Dialogue, FailedReadIsNotTheEndOfInput) {
  // "无法读取标准输入：是一个目录" and "...：文件描述符未打开" and "...：错误号 N"
  const std::string cannot_read =
      "\xCE\xDE\xB7\xA8\xB6\xC1\xC8\xA1\xB1\xEA\xD7\xBC\xCA\xE4\xC8\xEB"
      "\xA3\xBA";
  const struct {
    std::string before;
    int error;
    std::string reason;
  } cases[] = {
      {"", EISDIR, "\xCA\xC7\xD2\xBB\xB8\xF6\xC4\xBF\xC2\xBC"},
      {zeros(30) + "0", EBADF, "\xCE\xC4\xBC\xFE\xC3\xE8\xCA\xF6\xB7\xFB\xCE\xB4\xB4\xF2\xBF\xAA"},
      {zeros(30) + "ab", ENOTCONN, "\xB4\xED\xCE\xF3\xBA\xC5 " + std::to_string(ENOTCONN)},
      {"", EIO, "\xCA\xE4\xC8\xEB\xCA\xE4\xB3\xF6\xB4\xED\xCE\xF3"},  // 输入输出错误
      {"", EACCES, "\xC8\xA8\xCF\xDE\xB2\xBB\xB9\xBB"},               // 权限不够
      {"", EINVAL, "\xB2\xCE\xCA\xFD\xCE\xDE\xD0\xA7"},               // 参数无效
      // In the nine-row form: a row cut short, and the input failing before a row.
      {"53..7.... 6..1", EISDIR, "\xCA\xC7\xD2\xBB\xB8\xF6\xC4\xBF\xC2\xBC"},
      {"53..7.... 6..195...\n", EISDIR, "\xCA\xC7\xD2\xBB\xB8\xF6\xC4\xBF\xC2\xBC"},
  };
  for (const auto& c : cases) {
    StringSource in = failing_source(c.before, c.error);
    ByteSink out;
    ByteSink err;
    EXPECT_EQ(run_dialogue_with(in, out, err), 1) << c.error;
    EXPECT_EQ(out.text, kPrompt + "\n");
    EXPECT_EQ(err.text, kInputError + cannot_read + c.reason + "\n") << c.error;
  }
}

// A read that fails only after the whole matrix takes nothing from it, in every form.
TEST(Dialogue, FailureAfterTheMatrixIsNoFault) {
  const std::string spaced = matrix_input(grid_from_rows(kPuzzle));
  const std::string expected = run_dialogue_on(spaced).out;
  for (const std::string& input :
       {spaced.substr(0, spaced.size() - 1), one_line(kPuzzle, '.'), as_rows(kPuzzle, ".", "\n")}) {
    StringSource in = failing_source(input, EIO);
    ByteSink out;
    ByteSink err;
    EXPECT_EQ(run_dialogue_with(in, out, err), 0) << input;
    EXPECT_EQ(out.text, expected) << input;
    EXPECT_EQ(err.text, "") << input;
  }
}

// Forms that formatted integer reading cannot take, read as their ASCII twins: the same run,
// byte for byte, and the same input left unread.
TEST(Dialogue, ByteOrderMarkAndFullWidthFormsReadAsTheirAsciiTwins) {
  std::string spaced = as_one_line(matrix_input(grid_from_rows(kPuzzle)));
  spaced.erase(spaced.find_last_not_of(' ') + 1);
  const std::string wide_spaced = wide(spaced);
  const std::string expected = run_dialogue_on(spaced).out;
  const struct {
    const char* name;
    std::string input;
  } forms[] = {
      {"mark before numbers", "\xEF\xBB\xBF" + spaced},
      {"mark before one line", "\xEF\xBB\xBF" + one_line(kPuzzle, '.')},
      {"full-width digits and spaces", wide_spaced},
      {"full-width one line", wide(one_line(kPuzzle, '.'))},
      {"full-width stops among ASCII digits", with_empty_cells(kWideDot)},
      {"ideographic spaces between ASCII digits",
       spaced.substr(0, 10) + kWideSpace + spaced.substr(10)},
  };
  for (const auto& form : forms) {
    const DialogueRun run = run_dialogue_on(form.input + kWideSpace + "rest");
    EXPECT_EQ(run.status, 0) << form.name;
    EXPECT_EQ(run.out, expected) << form.name;
    EXPECT_EQ(run.err, "") << form.name;
    EXPECT_EQ(run.unread, kWideSpace + "rest") << form.name;
  }
}

// A number never mixes the two widths, so that "0" followed by "５" is read as extraction
// reads it: the value 0, and the next value after it.
TEST(Dialogue, NumbersDoNotMixTheTwoWidths) {
  const std::string input = zeros(80) + "0" + kWideFive;
  const DialogueRun run = run_dialogue_on(input);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, run_dialogue_on(zeros(81)).out);
  EXPECT_EQ(run.unread, kWideFive);
}

// One test program holds both encodings: each run speaks the encoding it is given and reads the
// full-width forms in that one only.
TEST(Dialogue, EachEncodingSpeaksAndReadsItsOwnBytes) {
  const struct {
    TextEncoding encoding;
    std::string prompt;
    std::string wide_five;        // "５" in the run's encoding
    std::string other_wide_five;  // "５" in the other one
  } cases[] = {
      {TextEncoding::kGbk, kPrompt, kWideFive, "\xEF\xBC\x95"},
      // "请输入初始矩阵：" in UTF-8
      {TextEncoding::kUtf8,
       "\xE8\xAF\xB7\xE8\xBE\x93\xE5\x85\xA5\xE5\x88\x9D\xE5\xA7\x8B\xE7\x9F\xA9\xE9\x98\xB5\xEF"
       "\xBC\x9A",
       "\xEF\xBC\x95", kWideFive},
  };
  for (const auto& c : cases) {
    const DialogueRun plain = run_dialogue_on(zeros(80) + "5", c.encoding);
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out.substr(0, c.prompt.size() + 1), c.prompt + "\n");
    const DialogueRun wide_run = run_dialogue_on(zeros(80) + c.wide_five, c.encoding);
    EXPECT_EQ(wide_run.status, 0);
    EXPECT_EQ(wide_run.out, plain.out);
    EXPECT_EQ(run_dialogue_on(zeros(80) + c.other_wide_five, c.encoding).status, 1);
  }
}

// "输出错误：无法写入标准输出"
const std::string kOutputFailed =
    "\xCA\xE4\xB3\xF6\xB4\xED\xCE\xF3\xA3\xBA\xCE\xDE\xB7\xA8\xD0\xB4\xC8\xEB\xB1\xEA\xD7\xBC\xCA"
    "\xE4\xB3\xF6\n";

TEST(Dialogue, FailedOutputIsReportedAndNotSuccess) {
  const std::string input = matrix_input(grid_from_rows(kPuzzle));
  for (const std::size_t capacity : {0, 5, 17, 100, 400}) {
    StringSource source{input};
    ByteSink out;
    out.capacity = capacity;
    out.full_error = 0;  // a sink that cannot tell why
    ByteSink err;
    EXPECT_EQ(run_dialogue_with(source, out, err), 2) << capacity;
    EXPECT_EQ(err.text, kOutputFailed) << capacity;
  }
}

// A sink that refuses every write with an error number.
ByteSink failing_sink(int error) {
  ByteSink sink;
  sink.capacity = 0;
  sink.full_error = error;
  return sink;
}

TEST(Dialogue, FailedOutputNamesTheReason) {
  // "输出错误：无法写入标准输出：" and the reason.
  const std::string cannot_write =
      "\xCA\xE4\xB3\xF6\xB4\xED\xCE\xF3\xA3\xBA\xCE\xDE\xB7\xA8\xD0\xB4\xC8\xEB\xB1\xEA\xD7\xBC\xCA"
      "\xE4\xB3\xF6\xA3\xBA";
  const struct {
    int error;
    std::string reason;
  } cases[] = {
      {ENOSPC, "\xB4\xC5\xC5\xCC\xD2\xD1\xC2\xFA"},  // 磁盘已满
      {EBADF,
       "\xCE\xC4\xBC\xFE\xC3\xE8\xCA\xF6\xB7\xFB\xCE\xB4\xB4\xF2\xBF\xAA"},  // 文件描述符未打开
      {EPIPE, "\xB6\xC1\xC8\xA1\xB6\xCB\xD2\xD1\xB9\xD8\xB1\xD5"},           // 读取端已关闭
      {EROFS, "\xB4\xED\xCE\xF3\xBA\xC5 " + std::to_string(EROFS)},          // 错误号 N
  };
  for (const auto& c : cases) {
    const std::string input = matrix_input(grid_from_rows(kPuzzle));
    StringSource source{input};
    ByteSink out = failing_sink(c.error);
    ByteSink err;
    EXPECT_EQ(run_dialogue_with(source, out, err), 2) << c.error;
    EXPECT_EQ(err.text, cannot_write + c.reason + "\n") << c.error;
  }
}

// The puzzle as 81 spaced values, `empty` for its empty cells.
std::string spaced_with(const std::string& empty) {
  std::string text;
  for (const char ch : one_line(kPuzzle, '.')) {
    if (!text.empty()) text += " ";
    text += ch == '.' ? empty : std::string(1, ch);
  }
  return text;
}

// Each form of the input against the same puzzle as 81 spaced integers: the same run, byte for
// byte, and the same input left unread after the matrix.
TEST(Dialogue, EveryFormReadsAsThePlainTwin) {
  // A puzzle whose first rows each read as one cell too (000000000 and 00000000d are integers).
  const BoardRows kCellRows = {".........", "........7", ".98....6.", "8...6...3", "4..8.3..1",
                               "7...2...6", ".6....28.", "...419..5", "....8..79"};
  const struct {
    const char* name;
    const BoardRows& rows;
    std::string input;
  } forms[] = {
      {"nine rows of digits", kPuzzle, as_rows(kPuzzle, "0", "\n")},
      {"nine rows with dots", kPuzzle, as_rows(kPuzzle, ".", "\n")},
      {"nine rows on one line", kPuzzle, as_rows(kPuzzle, ".", " ")},
      {"nine rows with CR LF and blank lines", kPuzzle, as_rows(kPuzzle, ".", "\r\n\r\n")},
      {"nine rows after blank lines", kPuzzle, "\n\n  " + as_rows(kPuzzle, "0", "\n")},
      {"nine rows with ideographic stops", kPuzzle, as_rows(kPuzzle, kIdeographicStop, "\n")},
      {"nine rows with full-width stops", kPuzzle, as_rows(kPuzzle, kWideDot, "\n")},
      {"nine rows in full width", kPuzzle, wide(as_rows(kPuzzle, ".", " "))},
      {"first rows that are cells too", kCellRows, as_rows(kCellRows, "0", "\n")},
      {"first rows that are cells too, with dots", kCellRows, as_rows(kCellRows, ".", "\n")},
      {"byte-order mark before nine rows", kPuzzle, "\xEF\xBB\xBF" + as_rows(kPuzzle, ".", "\n")},
      {"lone dots among values", kPuzzle, spaced_with(".")},
      {"lone ideographic stops among values", kPuzzle, spaced_with(kIdeographicStop)},
      {"lone full-width stops among values", kPuzzle, spaced_with(kWideDot)},
      {"one line with ideographic stops", kPuzzle, with_empty_cells(kIdeographicStop)},
  };
  for (const auto& form : forms) {
    const std::string plain = run_dialogue_on(matrix_input(grid_from_rows(form.rows))).out;
    const DialogueRun run = run_dialogue_on(form.input + kWideSpace + "rest");
    EXPECT_EQ(run.status, 0) << form.name;
    EXPECT_EQ(run.out, plain) << form.name;
    EXPECT_EQ(run.err, "") << form.name;
    EXPECT_EQ(run.unread, kWideSpace + "rest") << form.name;
  }
}

// Whether the nine rows come at once or a row at a time, as typed at a terminal, the reading
// asks for no byte beyond the ninth row's end.
TEST(Dialogue, NineRowsReadNoFurtherThanTheLastRow) {
  const std::string rows = as_rows(kPuzzle, ".", "\n") + "\n";
  StringSource source{rows};
  Grid grid;
  const MatrixReading reading = read_matrix(source, TextEncoding::kGbk, grid);
  EXPECT_EQ(reading.fault, InputFault::kNone);
  EXPECT_EQ(reading.form, MatrixForm::kNineRows);
  EXPECT_EQ(rows_of(grid), rows_of(kPuzzle));
  EXPECT_EQ(unread(source), "\n");  // the last line end, peeked and handed back
}

// "警告：第 N 行有两个 D", and 列 (column) and 宫 (box) in place of 行 (row).
std::string repeat_warning(const std::string& unit, int number, int digit) {
  return "\xBE\xAF\xB8\xE6\xA3\xBA\xB5\xDA " + std::to_string(number) + " " + unit +
         "\xD3\xD0\xC1\xBD\xB8\xF6 " + std::to_string(digit) + "\n";
}
const std::string kRowUnit = "\xD0\xD0";
const std::string kColumnUnit = "\xC1\xD0";
const std::string kBoxUnit = "\xB9\xAC";

// Givens that repeat a digit: one warning on standard error, naming the first repeat in the
// order the consistency check scans; standard output and the status stay as without it.
TEST(Dialogue, RepeatedGivenIsNamedOnStandardError) {
  const struct {
    const char* name;
    BoardRows rows;
    std::string warning;
  } cases[] = {
      {"row",
       {"5.5......", ".........", ".........", ".........", ".........", ".........", ".........",
        ".........", "........."},
       repeat_warning(kRowUnit, 1, 5)},
      {"last row",
       {".........", ".........", ".........", ".........", ".........", ".........", ".........",
        ".........", "9.......9"},
       repeat_warning(kRowUnit, 9, 9)},
      {"column",
       {".........", "......3..", ".........", ".........", ".........", ".........", ".........",
        "......3..", "........."},
       repeat_warning(kColumnUnit, 7, 3)},
      {"box, across rows and columns",
       {".........", ".........", ".........", "....2....", ".........", "...2.....", ".........",
        ".........", "........."},
       repeat_warning(kBoxUnit, 5, 2)},
      // A later row's repeat comes before an earlier column's, and a column's before a box's.
      {"rows before columns",
       {"4........", "4........", ".........", ".........", ".........", ".........", ".........",
        ".........", ".......88"},
       repeat_warning(kRowUnit, 9, 8)},
      {"columns before boxes",
       {".1.......", "1........", ".........", ".........", ".........", ".........", ".........",
        "........6", "........6"},
       repeat_warning(kColumnUnit, 9, 6)},
      {"a box alone",
       {".1.......", "1........", ".........", ".........", ".........", ".........", ".........",
        ".........", "........."},
       repeat_warning(kBoxUnit, 1, 1)},
      // Boxes by their later cell, row-major over the grid: box 2's pair ends in row 2, box 1's
      // in row 3.
      {"boxes by their later cell",
       {"7..6.....", "....6....", ".7.......", ".........", ".........", ".........", ".........",
        ".........", "........."},
       repeat_warning(kBoxUnit, 2, 6)},
  };
  for (const auto& c : cases) {
    const Grid grid = grid_from_rows(c.rows);
    const DialogueRun run = run_dialogue_on(matrix_input(grid));
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(run.out, expected_output(grid, nullptr)) << c.name;
    EXPECT_EQ(run.err, c.warning) << c.name;
  }
}

// The English messages, for programs that offer them: the same faults, in ASCII.
TEST(InputMessages, EnglishVersionOfEveryFault) {
  const struct {
    std::string input;
    std::string message;
  } cases[] = {
      {"0 0", "input error: row 1, column 3: the input ended before 81 integers were read"},
      {std::string(80, '0') + "7",
       "input error: row 1, column 2: the input ended before 81 integers were read; the first 81 "
       "digits were read as one integer: in the one-line form write empty cells as dots (.)"},
      {"0 x", "input error: row 1, column 2: \"x\" is not an integer"},
      {"0 " + std::string(40, 'y'),
       "input error: row 1, column 2: \"" + std::string(32, 'y') + "... (cut)\" is not an integer"},
      {"0 0 12", "input error: row 1, column 3: \"12\" is not between 0 and 9"},
      {std::string(80, '1'),
       "input error: a matrix in one line needs 81 characters; this one has 80"},
      {with_empty_cells("x"),
       "input error: the matrix in one line, row 1, column 3: \"x\" is not a digit; write empty "
       "cells as 0 or a dot (.)"},
      {"53..7.... 6..19",
       "input error: the matrix in nine rows, row 2: a row needs 9 characters; "
       "this one has 5"},
      {"53..7.... 6..1*5...",
       "input error: the matrix in nine rows, row 2, column 5: \"*\" is not a digit; write empty "
       "cells as 0 or a dot (.)"},
      {"53..7.... 6..195...",
       "input error: the matrix in nine rows ended before 9 rows were read; it has 2"},
  };
  for (const auto& c : cases) {
    StringSource source{c.input};
    Grid grid;
    const MatrixReading reading = read_matrix(source, TextEncoding::kGbk, grid);
    EXPECT_EQ(input_error_message(reading, texts_for(TextEncoding::kGbk, Language::kEnglish)),
              c.message)
        << c.input;
  }
}

TEST(InputMessages, EnglishReasonOfAFailedRead) {
  const struct {
    int error;
    std::string reason;
  } cases[] = {
      {EISDIR, "is a directory"},
      {EBADF, "the file descriptor is not open"},
      {EIO, "input/output error"},
      {kNotOpenForReading, "the file descriptor is not open for reading"},
      {ENOTCONN, "error number " + std::to_string(ENOTCONN)},
  };
  for (const auto& c : cases) {
    StringSource in = failing_source("", c.error);
    Grid grid;
    const MatrixReading reading = read_matrix(in, TextEncoding::kGbk, grid);
    EXPECT_EQ(input_error_message(reading, texts_for(TextEncoding::kGbk, Language::kEnglish)),
              "input error: cannot read standard input: " + c.reason);
  }
}

TEST(InputMessages, EnglishWarningOfARepeatedGiven) {
  Grid grid{};
  grid[4][0] = 3;
  grid[4][8] = 3;
  EXPECT_EQ(repeated_given_warning(grid, texts_for(TextEncoding::kGbk, Language::kEnglish)),
            "warning: row 5 has two 3s");
  grid[4][8] = 0;
  grid[8][0] = 3;
  EXPECT_EQ(repeated_given_warning(grid, texts_for(TextEncoding::kGbk, Language::kEnglish)),
            "warning: column 1 has two 3s");
}

TEST(Dialogue, ArgumentsNoteNamesWhereToLook) {
  ByteSink err;
  write_arguments_note(err, texts_for(TextEncoding::kGbk, Language::kChinese), "sudoku");
  // "注意：本程序不接受命令行参数，它从标准输入读取初始矩阵；说明见 sudoku-explain --help 和 man
  // sudoku"
  EXPECT_EQ(err.text,
            "\xD7\xA2\xD2\xE2\xA3\xBA\xB1\xBE\xB3\xCC\xD0\xF2\xB2\xBB\xBD\xD3\xCA\xDC\xC3\xFC\xC1"
            "\xEE\xD0\xD0\xB2\xCE\xCA\xFD\xA3\xAC\xCB\xFC\xB4\xD3\xB1\xEA\xD7\xBC\xCA\xE4\xC8\xEB"
            "\xB6\xC1\xC8\xA1\xB3\xF5\xCA\xBC\xBE\xD8\xD5\xF3\xA3\xBB\xCB\xB5\xC3\xF7\xBC\xFB "
            "sudoku-explain --help \xBA\xCD man sudoku\n");
  ByteSink english;
  write_arguments_note(english, texts_for(TextEncoding::kGbk, Language::kEnglish), "sudoku");
  EXPECT_EQ(english.text,
            "note: the program takes no arguments and reads the matrix from standard input; see "
            "sudoku-explain --help and man sudoku\n");
}

// A build from source names its page in the source tree too, on a line of its own, in the
// program's own encoding.
TEST(Dialogue, ArgumentsNoteNamesThePageOfABuildFromSource) {
  struct Case {
    TextEncoding encoding;
    Language language;
    std::string_view last_line;
  };
  constexpr Case kCases[] = {
      // "从源码构建时：man -l /src/doc/sudoku.1"
      {TextEncoding::kGbk, Language::kChinese,
       "\xB4\xD3\xD4\xB4\xC2\xEB\xB9\xB9\xBD\xA8\xCA\xB1\xA3\xBAman -l /src/doc/sudoku.1\n"},
      {TextEncoding::kUtf8, Language::kChinese,
       "\xE4\xBB\x8E\xE6\xBA\x90\xE7\xA0\x81\xE6\x9E\x84\xE5\xBB\xBA\xE6\x97\xB6\xEF\xBC\x9A"
       "man -l /src/doc/sudoku.1\n"},
      {TextEncoding::kUtf8, Language::kEnglish, "built from source: man -l /src/doc/sudoku.1\n"},
  };
  for (const Case& test : kCases) {
    ByteSink err;
    write_arguments_note(err, texts_for(test.encoding, test.language), "sudoku",
                         "/src/doc/sudoku.1");
    const std::size_t first_end = err.text.find('\n');
    ASSERT_NE(first_end, std::string::npos);
    EXPECT_NE(err.text.find("man sudoku\n"), std::string::npos) << err.text;
    EXPECT_EQ(err.text.substr(first_end + 1), test.last_line);
  }
}

// Under another installed name, the note points to the commands of that name.
TEST(Dialogue, ArgumentsNoteNamesTheInstalledCommands) {
  struct Case {
    TextEncoding encoding;
    Language language;
    std::string_view ending;
  };
  constexpr Case kCases[] = {
      {TextEncoding::kGbk, Language::kChinese,
       " sudoku-schedule-explain --help \xBA\xCD man sudoku-schedule\n"},
      {TextEncoding::kUtf8, Language::kChinese,
       " sudoku-schedule-explain --help \xE5\x92\x8C man sudoku-schedule\n"},
      {TextEncoding::kUtf8, Language::kEnglish,
       " sudoku-schedule-explain --help and man sudoku-schedule\n"},
  };
  for (const Case& test : kCases) {
    ByteSink err;
    write_arguments_note(err, texts_for(test.encoding, test.language), "sudoku-schedule");
    EXPECT_TRUE(err.text.ends_with(test.ending)) << err.text;
    EXPECT_EQ(err.text.find("sudoku-explain"), std::string::npos) << err.text;
  }
}

}  // namespace

}  // namespace sudoku
