// What one program prints, every reader reads: the result blocks, sudoku-explain's sweep grids
// and sudoku-batch's result lines read back as the values they show; the decoration of grids
// pasted from elsewhere; and the messages that name a character the readers take in no form.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_lines.h"
#include "batch/line_scanner.h"
#include "console/matrix_input.h"
#include "console/print_grid.h"
#include "console/schedule.h"
#include "console/schedule_trace.h"
#include "console/texts.h"
#include "explain/explain_output.h"
#include "explain/explanation.h"
#include "io/string_io.h"
#include "tests/support/board_text.h"
#include "tests/support/corpus.h"

namespace sudoku {

namespace {

constexpr TextEncoding kEncodings[] = {TextEncoding::kGbk, TextEncoding::kUtf8};

const std::string kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// The grid as 81 characters, '0' for an empty cell.
std::string digits_of(const Grid& grid) {
  std::string digits;
  for (const auto& row : grid) {
    for (const std::int32_t value : row) digits += static_cast<char>('0' + value);
  }
  return digits;
}

// What a printed grid shows, read off its text without the reader: its digits and dots in
// order, a dot for an empty cell.
std::string shown_values(const std::string& text) {
  std::string values;
  for (const char ch : text) {
    if (ch >= '0' && ch <= '9') values += ch;
    if (ch == '.') values += '0';
  }
  return values;
}

// The grid that read_matrix reads from `text`, as digits, or the message it gives.
std::string read_back(const std::string& text, TextEncoding encoding) {
  StringSource in{std::string_view(text)};
  Grid grid{};
  const MatrixReading reading = read_matrix(in, encoding, grid);
  if (reading.fault != InputFault::kNone) {
    return input_error_message(reading, texts_for(TextEncoding::kUtf8, Language::kEnglish));
  }
  return digits_of(grid);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines, std::size_t from, std::size_t count) {
  std::string text;
  for (std::size_t i = from; i < from + count; ++i) text += lines[i] + "\n";
  return text;
}

// The blocks of nine grid lines under each heading of sudoku's output.
std::vector<std::string> result_blocks(const std::string& out, const Texts& texts) {
  const std::vector<std::string> lines = lines_of(out);
  std::vector<std::string> blocks;
  for (std::size_t i = 0; i + 9 < lines.size(); ++i) {
    if (lines[i] == texts.deterministic_heading || lines[i] == texts.random_heading) {
      blocks.push_back(joined(lines, i + 1, 9));
    }
  }
  return blocks;
}

// sudoku-explain's sweep grids: eleven lines, the fourth and the eighth of them rules.
std::vector<std::string> sweep_grids(const std::string& out) {
  const std::string rule = "---------+---------+---------";
  const std::vector<std::string> lines = lines_of(out);
  std::vector<std::string> grids;
  for (std::size_t i = 0; i + 11 <= lines.size(); ++i) {
    if (lines[i + 3] == rule && lines[i + 7] == rule && lines[i] != rule) {
      grids.push_back(joined(lines, i, 11));
      i += 10;
    }
  }
  return grids;
}

// The grids of the sweeps that placed a digit, each of which sudoku-explain draws.
std::vector<std::string> drawn_sweeps(const ScheduleTrace& trace) {
  std::vector<std::string> grids;
  for (const PassTrace* pass : {&trace.deterministic, &trace.larger, &trace.smaller}) {
    if (!pass->ran) continue;
    for (int s = 0; s < pass->settled_after; ++s) {
      if (pass->sweeps[s].placed_count > 0) grids.push_back(digits_of(pass->sweeps[s].grid));
    }
  }
  return grids;
}

// The puzzle as sudoku-batch's reader reads the line.
std::string batch_reads(const std::string& line) {
  LineScanner scanner(false);
  scanner.feed(line);
  scanner.finish();
  return scanner.kind() == LineKind::kPuzzle ? digits_of(scanner.puzzle()) : "no puzzle";
}

// What sudoku-batch writes for `text`, away from the start of its input: one result line for a
// grid, whether on one line or on nine.
std::string batch_results(const std::string& text) {
  LinesResult result;
  process_lines(text, 2, kFirstToken, false, false, result);
  return result.problems.empty() ? result.out : "no puzzle";
}

std::vector<Grid> round_trip_puzzles() {
  std::vector<Grid> puzzles = {grid_from_line(kPuzzle), Grid{}};
  // A given that repeats a digit, so that no random result follows.
  puzzles.push_back(grid_from_line("55" + kPuzzle.substr(2)));
  for (const char* name : {"diabolical.txt", "eased.txt"}) {
    std::vector<CorpusPuzzle> corpus;
    std::string error;
    if (!load_corpus(name, corpus, error)) continue;
    for (std::size_t i = 0; i < corpus.size() && i < 40; ++i) puzzles.push_back(corpus[i].puzzle);
  }
  return puzzles;
}

TEST(GridReading, EveryPrintedGridReadsBackInEveryReader) {
  static ScheduleTrace trace;
  for (const Grid& puzzle : round_trip_puzzles()) {
    CandidateCube main_cube;
    CandidateCube trial_cube;
    Grid main_grid = puzzle;
    Grid trial_grid{};
    const ScheduleResult result = run_schedule(main_cube, main_grid, trial_cube, trial_grid, trace);
    const Grid* random = random_grid(result.random, main_grid, trial_grid);
    const std::string name = digits_of(puzzle);
    std::vector<std::string> printed;
    // sudoku and sudoku-utf8: the result blocks.
    for (const TextEncoding encoding : kEncodings) {
      const Texts& texts = texts_for(encoding, Language::kChinese);
      ByteSink out;
      print_result_blocks(out, texts, result.deterministic, random);
      const std::vector<std::string> blocks = result_blocks(out.text, texts);
      ASSERT_EQ(blocks.size(), random != nullptr ? 2U : 1U) << name;
      EXPECT_EQ(shown_values(blocks[0]), digits_of(result.deterministic)) << name;
      printed.insert(printed.end(), blocks.begin(), blocks.end());
    }
    // sudoku-explain, in both languages: its sweep grids and its result blocks.
    for (const Language language : {Language::kChinese, Language::kEnglish}) {
      ByteSink out;
      ExplainOptions options;
      options.language = language;
      write_explanation(out, build_explanation(puzzle, trace, result.deterministic, random),
                        options);
      const std::vector<std::string> grids = sweep_grids(out.text);
      std::vector<std::string> shown;
      shown.reserve(grids.size());
      for (const std::string& grid : grids) shown.push_back(shown_values(grid));
      // Every sweep that placed a digit is drawn, in order, among the puzzle's and the trials'
      // own grids.
      std::size_t next = 0;
      for (const std::string& sweep : drawn_sweeps(trace)) {
        while (next < shown.size() && shown[next] != sweep) ++next;
        EXPECT_LT(next, shown.size()) << name << ": no grid of the sweep " << sweep;
        ++next;
      }
      printed.insert(printed.end(), grids.begin(), grids.end());
      const std::vector<std::string> blocks =
          result_blocks(out.text, texts_for(TextEncoding::kUtf8, Language::kChinese));
      printed.insert(printed.end(), blocks.begin(), blocks.end());
    }
    // sudoku-batch: its result line, and each of its grids on its own.
    LinesResult lines;
    append_puzzle_result(puzzle, 1, lines);
    const std::string line = lines.out.substr(0, lines.out.size() - 1);
    EXPECT_EQ(batch_reads(line), digits_of(result.deterministic)) << name;
    printed.push_back(line.substr(0, kCellCount));
    if (random != nullptr) {
      EXPECT_EQ(batch_reads(line.substr(kCellCount + 1)), digits_of(*random)) << name;
      printed.push_back(line.substr(kCellCount + 1));
    }
    for (const std::string& grid : printed) {
      for (const TextEncoding encoding : kEncodings) {
        EXPECT_EQ(read_back(grid, encoding), shown_values(grid)) << grid;
      }
      EXPECT_EQ(batch_results(grid), batch_results(shown_values(grid))) << grid;
    }
  }
}

// The forms below, worked by hand: each reads as the puzzle above.
TEST(GridReading, DecorationOfPastedGridsReadsAsBlanks) {
  const std::string comma_cells =
      "5,3,.,.,7,.,.,.,.,6,.,.,1,9,5,.,.,.,.,9,8,.,.,.,.,6,.,8,.,.,.,6,.,.,.,3,4,.,.,8,.,3,.,.,1,"
      "7,.,.,.,2,.,.,.,6,.,6,.,.,.,.,2,8,.,.,.,.,4,1,9,.,.,5,.,.,.,.,8,.,.,7,9";
  std::string semicolon_cells = comma_cells;
  for (char& ch : semicolon_cells) ch = ch == ',' ? ';' : ch;
  const struct {
    const char* name;
    std::string text;
    bool one_batch_record = true;  // whether sudoku-batch reads it as one record too
  } cases[] = {
      {"a forum grid",
       "5 3 . | . 7 . | . . .\n6 . . | 1 9 5 | . . .\n. 9 8 | . . . | . 6 .\n"
       "------+-------+------\n8 . . | . 6 . | . . 3\n4 . . | 8 . 3 | . . 1\n"
       "7 . . | . 2 . | . . 6\n------+-------+------\n. 6 . | . . . | 2 8 .\n"
       ". . . | 4 1 9 | . . 5\n. . . | . 8 . | . 7 9\n"},
      {"a framed grid with = rules",
       "+=======+=======+=======+\n| 5 3 . | . 7 . | . . . |\n| 6 . . | 1 9 5 | . . . |\n"
       "| . 9 8 | . . . | . 6 . |\n+-------+-------+-------+\n| 8 . . | . 6 . | . . 3 |\n"
       "| 4 . . | 8 . 3 | . . 1 |\n| 7 . . | . 2 . | . . 6 |\n+-------+-------+-------+\n"
       "| . 6 . | . . . | 2 8 . |\n| . . . | 4 1 9 | . . 5 |\n| . . . | . 8 . | . 7 9 |\n"
       "+=======+=======+=======+\n"},
      {"new digits in brackets, side by side and against a vertical line",
       "[5][3] . | . [7] .|. . .\n6 . . |[1][9][5]| . . .\n. 9 8 | . . . | . 6 .\n"
       "8 . . | . 6 . | . . 3\n4 . . | 8 . 3 | . . 1\n7 . . | . 2 . | . . 6\n"
       ". 6 . | . . . | 2 8 .\n. . . | 4 1 9 | . . 5\n. . . | . 8 . | . 7 [9]\n"},
      {"digits marked as sudoku-explain marks them: earlier, guessed, repeated",
       " 5' 3  . | . <7> .| .  .  .\n 6  .  . |!1!!9! 5'| .  .  .\n . 9' 8 | . . . | . 6 .\n"
       "8 . . | . 6 . | . . 3\n4 . . | 8 . 3 | . . 1\n7 . . | . 2 . | . . 6\n"
       ". 6 . | . . . | 2 8 .\n. . . | 4 1 9 | . . 5\n. . . | . 8 . | . 7 9'\n"},
      {"a rule longer than the look-ahead", std::string(200, '-') + "\n" + kPuzzle, false},
      {"comma-separated cells", comma_cells},
      {"semicolon-separated cells", semicolon_cells},
      {"cells parted by commas and blanks",
       "5, 3, 0, 0, 7, 0, 0, 0, 0,\n6, 0, 0, 1, 9, 5, 0, 0, 0,\n0, 9, 8, 0, 0, 0, 0, 6, 0,\n"
       "8, 0, 0, 0, 6, 0, 0, 0, 3,\n4, 0, 0, 8, 0, 3, 0, 0, 1,\n7, 0, 0, 0, 2, 0, 0, 0, 6,\n"
       "0, 6, 0, 0, 0, 0, 2, 8, 0,\n0, 0, 0, 4, 1, 9, 0, 0, 5,\n0, 0, 0, 0, 8, 0, 0, 7, 9\n"},
      {"the one-line form with its solution after a comma",
       kPuzzle +
           ",534678912672195348198342567859761423426853791713924856961537284287419635345286179"},
  };
  for (const auto& c : cases) {
    for (const TextEncoding encoding : kEncodings) {
      EXPECT_EQ(read_back(c.text, encoding), shown_values(kPuzzle)) << c.name;
    }
    if (c.one_batch_record) {
      EXPECT_EQ(batch_results(c.text), batch_results(kPuzzle)) << c.name;
    }
  }
}

// The pieces as one string.
std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

// A line of only rules and blanks is skipped however long it is, and one with more after its
// rules refused at its first token however long the rules are, around the reader's look-ahead
// of 96 characters too.
TEST(GridReading, RuleLinesOfAnyLength) {
  const std::string rows =
      "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n"
      "...419..5\n....8..79\n";
  std::string values;  // the puzzle as 81 values, the first with a sign
  for (const char ch : kPuzzle) {
    values += values.empty() ? '+' : ' ';
    values += ch == '.' ? '0' : ch;
  }
  for (const std::size_t length : {1, 32, 33, 94, 95, 96, 97, 200, 5000}) {
    const std::string rule(length, '-');
    // The refusal of a first token, quoted as far as 32 bytes.
    const auto refused = [](const std::string& token) {
      const std::string quoted = token.size() <= 32 ? token : token.substr(0, 32) + "... (cut)";
      return "input error: row 1, column 1: \"" + quoted + "\" is not an integer";
    };
    const struct {
      std::string text;
      std::string read;
    } cases[] = {
        {joined({rule, "\n", kPuzzle}), shown_values(kPuzzle)},
        {joined({" ", rule, "+", rule, " \t\n", rows}), shown_values(kPuzzle)},
        {std::string(length, '|') + values, shown_values(kPuzzle)},
        {joined({rule, " ", kPuzzle}), refused(rule)},
        {rule + "  5 3 0", refused(rule)},
        {joined({rule, "= =", rule, " 5\n", kPuzzle}), refused(rule + "=")},
        {rows.substr(0, 30) + rule + " 6..195...\n",
         "input error: the matrix in nine rows, row 4: a row needs 9 characters; this one has " +
             std::to_string(length)},
    };
    for (const auto& c : cases) {
      EXPECT_EQ(read_back(c.text, TextEncoding::kGbk), c.read) << length << ": " << c.text;
    }
  }
}

// The no-break space, and the full-width comma, semicolon and vertical line, in each encoding.
TEST(GridReading, WideSeparatorsReadAsTheirAsciiForms) {
  const struct {
    TextEncoding encoding;
    std::string comma, semicolon, vertical_line;
  } encodings[] = {
      {TextEncoding::kGbk, "\xA3\xAC", "\xA3\xBB", "\xA3\xFC"},
      {TextEncoding::kUtf8, "\xEF\xBC\x8C", "\xEF\xBC\x9B", "\xEF\xBD\x9C"},
  };
  for (const auto& e : encodings) {
    std::string commas;
    std::string mixed;
    for (std::size_t i = 0; i < kCellCount; ++i) {
      commas += (i > 0 ? e.comma : "") + kPuzzle.substr(i, 1);
      mixed += kPuzzle.substr(i, 1) + (i % 3 == 2 ? e.vertical_line : e.semicolon);
    }
    EXPECT_EQ(read_back(commas, e.encoding), shown_values(kPuzzle));
    EXPECT_EQ(read_back(mixed, e.encoding), shown_values(kPuzzle));
  }
  std::string no_break;
  for (std::size_t i = 0; i < kCellCount; ++i) no_break += kPuzzle.substr(i, 1) + "\xC2\xA0";
  EXPECT_EQ(read_back(no_break, TextEncoding::kUtf8), shown_values(kPuzzle));
  EXPECT_EQ(read_back(kPuzzle + "\xC2\xA0\n", TextEncoding::kUtf8), shown_values(kPuzzle));
}

// Decoration never changes what reads without it: the input after the matrix stays unread, and
// a grid whose values are out of range is refused as before.
TEST(GridReading, DecorationChangesNoReadingThatHeldBefore) {
  std::string zeros;
  for (int i = 0; i < 81; ++i) zeros += "0 ";
  EXPECT_EQ(read_back(zeros + ",x", TextEncoding::kGbk), std::string(81, '0'));
  EXPECT_EQ(read_back(kPuzzle + " | junk", TextEncoding::kGbk), shown_values(kPuzzle));
  EXPECT_EQ(read_back("5 3 | 12", TextEncoding::kGbk),
            "input error: row 1, column 3: \"12\" is not between 0 and 9");
  // A lone sign between values is no rule.
  EXPECT_EQ(read_back("0 0 0 - 5", TextEncoding::kGbk),
            "input error: row 1, column 4: \"-\" is not an integer");
}

// The messages, worked by hand, in English: what the reader says of what was typed.
TEST(GridReading, MessagesNameWhatWasTyped) {
  const std::string error = "input error: ";
  const struct {
    const char* name;
    TextEncoding encoding;
    std::string input;
    std::string message;
  } cases[] = {
      {"a zero-width space after the one-line form", TextEncoding::kUtf8,
       kPuzzle + "\xE2\x80\x8B\n",
       "row 1, column 1: the character U+200B ZERO WIDTH SPACE is not a digit, a dot or a blank"},
      {"a zero-width space after a value", TextEncoding::kUtf8, "5\xE2\x80\x8B 3",
       "row 1, column 2: the character U+200B ZERO WIDTH SPACE is not a digit, a dot or a blank"},
      {"a byte-order mark away from the start", TextEncoding::kUtf8,
       "0 \xEF\xBB\xBF"
       "5",
       "row 1, column 2: the character U+FEFF ZERO WIDTH NO-BREAK SPACE is not a digit, a dot "
       "or a blank"},
      {"a right-to-left override", TextEncoding::kUtf8,
       "0 0 \xE2\x80\xAE"
       "12",
       "row 1, column 3: the character U+202E RIGHT-TO-LEFT OVERRIDE is not a digit, a dot or "
       "a blank"},
      {"a visible character", TextEncoding::kUtf8, "0 \xE4\xBA\x94",
       "row 1, column 2: the character U+4E94 \"\xE4\xBA\x94\" is not a digit, a dot or a blank"},
      {"a C1 control, by its code point alone", TextEncoding::kUtf8, "0 \xC2\x85",
       "row 1, column 2: the character U+0085 is not a digit, a dot or a blank"},
      {"a variation selector", TextEncoding::kUtf8, "0 5\xEF\xB8\x8F",
       "row 1, column 3: the character U+FE0F is not a digit, a dot or a blank"},
      {"a stray character in a row", TextEncoding::kUtf8,
       "53..7.... 6..1\xE2\x80\x8B"
       "95...",
       "row 2, column 5: the character U+200B ZERO WIDTH SPACE is not a digit, a dot or a blank"},
      {"a GBK byte that is no character before a digit", TextEncoding::kGbk,
       "0 \x81"
       "0",
       "row 1, column 2: \"\\x81 0\" is not an integer"},
      {"a GBK byte that is no character before another character", TextEncoding::kGbk, "0 \x81!",
       "row 1, column 2: \"\\x81!\" is not an integer"},
      {"a typed backslash, told from the byte it spells", TextEncoding::kGbk, "0 \\x81",
       "row 1, column 2: \"\\\\x81\" is not an integer"},
      {"a backslash beside an escaped byte", TextEncoding::kUtf8, "0 \x01\\",
       "row 1, column 2: \"\\x01\\\\\" is not an integer"},
      {"a refused first value followed by values", TextEncoding::kGbk, "55 0 0 0",
       "row 1, column 1: \"55\" is not between 0 and 9"},
      {"a refused first value followed by a dot", TextEncoding::kGbk, "12 . 0",
       "row 1, column 1: \"12\" is not between 0 and 9"},
      {"a refused first value followed by a row", TextEncoding::kGbk, "55 6..195...",
       "the matrix in nine rows, row 1: a row needs 9 characters; this one has 2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_back(c.input, c.encoding), error + c.message) << c.name;
  }
}

// 81 zeros that the input ends after are the empty puzzle, as sudoku-batch reads the line.
TEST(GridReading, EightyOneZerosAreTheEmptyPuzzleInEveryReader) {
  const std::string zeros(81, '0');
  for (const TextEncoding encoding : kEncodings) {
    EXPECT_EQ(read_back(zeros, encoding), zeros);
    EXPECT_EQ(read_back(zeros + " \n\n", encoding), zeros);
  }
  EXPECT_EQ(batch_reads(zeros), zeros);
}

}  // namespace

}  // namespace sudoku
