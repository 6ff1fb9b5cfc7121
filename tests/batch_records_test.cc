// The batch program's records as collections hold them: grids of nine lines, each block of nine
// rows one puzzle that gives what the puzzle's one-line form gives, its rules skipped, and a
// block cut short one line without a puzzle, however the input is cut into chunks and reads; CSV
// records whose quoted fields hold line ends; and the messages about lines without a puzzle, cut
// off after the twentieth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "tests/support/batch_strings.h"

namespace sudoku {

namespace {

const std::string kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// A puzzle whose random grid differs from its deterministic one, so that both show.
const std::string kOther =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";

// The puzzle's nine rows, each as `row_of` writes a row of nine characters, and a rule line
// after the third and the sixth when `rule` is set.
std::string rows_of(const std::string& puzzle, std::string (*row_of)(const std::string&),
                    const std::string& rule = "") {
  std::string text;
  for (std::size_t r = 0; r < 9; ++r) {
    text += row_of(puzzle.substr(9 * r, 9)) + "\n";
    if (!rule.empty() && (r == 2 || r == 5)) text += rule + "\n";
  }
  return text;
}
std::string compact(const std::string& row) { return row; }
// As qqwing --readable prints a row.
std::string readable(const std::string& row) {
  std::string text;
  for (std::size_t c = 0; c < 9; ++c) {
    text += ' ';
    text += row[c] == '0' ? '.' : row[c];
    if (c == 2 || c == 5) text += " |";
  }
  return text;
}
// As the console programs print a row, marks of sudoku-explain on the givens.
std::string printed(const std::string& row) {
  std::string text;
  for (std::size_t c = 0; c < 9; ++c) text += std::string(1, row[c] == '.' ? '0' : row[c]) + " ";
  return text;
}
std::string marked(const std::string& row) {
  std::string text;
  for (std::size_t c = 0; c < 9; ++c) {
    const bool empty = row[c] == '.' || row[c] == '0';
    text += empty ? ' ' : '[';
    text += empty ? '.' : row[c];
    text += empty ? ' ' : ']';
  }
  return text;
}

BatchResult run_input(const std::string& input, unsigned jobs, std::size_t chunk,
                      std::size_t piece) {
  StringOpener opener;
  opener.files["-"] = input;
  opener.piece = piece;
  BatchOptions options;
  options.jobs = jobs;
  options.chunk_bytes = chunk;
  return run_batch_on(options, opener);
}

TEST(BatchRecords, NineRowsAreOnePuzzle) {
  const std::string solved = run_input(kPuzzle + "\n", 1, 1 << 17, 1 << 16).out;
  const std::string other = run_input(kOther + "\n", 1, 1 << 17, 1 << 16).out;
  const std::string readable_rule = "-------|-------|-------";
  const std::string explain_rule = "---------+---------+---------";
  const std::string heading = "\xE8\xAE\xA1\xE7\xAE\x97\xE6\x9C\xBA\xE7\x9A\x84";  // 计算机的
  const std::string three_rows = rows_of(kPuzzle, compact).substr(0, 30);
  const struct {
    const char* name;
    std::string input;
    std::string out;
    std::string err;
  } cases[] = {
      {"nine rows of nine characters", rows_of(kPuzzle, compact), solved, ""},
      {"qqwing's readable grids, a blank line after each",
       rows_of(kPuzzle, readable, readable_rule) + "\n" + rows_of(kOther, readable, readable_rule) +
           "\n",
       solved + "\n" + other + "\n", ""},
      {"printed rows with their trailing blank, CR LF", "\r\n" + rows_of(kOther, printed) + "\r\n",
       "\n" + other + "\n", ""},
      {"marked givens and a framed grid",
       "+=====+\n" + rows_of(kPuzzle, marked, explain_rule) + "+=====+\n", solved, ""},
      {"blocks back to back, and one-line puzzles between",
       rows_of(kPuzzle, compact) + rows_of(kOther, compact) + kPuzzle + "\n" +
           rows_of(kOther, readable),
       solved + other + solved + other, ""},
      {"a first line of empty cells is a row, not a header", rows_of(std::string(81, '.'), compact),
       run_input(std::string(81, '0'), 1, 1 << 17, 1 << 16).out, ""},
      {"a block cut short by a puzzle", three_rows + kPuzzle + "\n", "?\n" + solved,
       "(standard input):1: the grid has 3 rows, not 9\n"},
      {"a block cut short by a blank line and by a comment",
       "# c\n" + three_rows + "\n" + three_rows.substr(0, 10) + "# d\n", "# c\n?\n\n?\n# d\n",
       "(standard input):2: the grid has 3 rows, not 9\n"
       "(standard input):6: the grid has 1 row, not 9\n"},
      {"a block cut short by the end of the input", kPuzzle + "\n" + three_rows, solved + "?\n",
       "(standard input):2: the grid has 3 rows, not 9\n"},
      {"a tenth row opens a block of its own", rows_of(kPuzzle, compact) + three_rows,
       solved + "?\n", "(standard input):10: the grid has 3 rows, not 9\n"},
      {"the console programs' headings stay lines without a puzzle",
       heading + "\n\n" + heading + "\n" + rows_of(kOther, printed) + "\n",
       heading + "\n\n?\n" + other + "\n",
       "(standard input):3: character 1 of the puzzle, U+8BA1 '\xE8\xAE\xA1', is not a digit or "
       "'.'\n"},
      {"a rule line among one-line puzzles reads as before",
       kPuzzle + "\n" + readable_rule + "\n" + kPuzzle + "\n", solved + "?\n" + solved,
       "(standard input):2: character 1 of the puzzle, '-', is not a digit or '.'\n"},
      {"rows of other lengths are no rows", "53..7...\n53..7....1\n", "?\n?\n",
       "(standard input):1: the puzzle has 8 characters, not 81\n"
       "(standard input):2: the puzzle has 10 characters, not 81\n"},
  };
  for (const auto& c : cases) {
    for (const unsigned jobs : {1U, 3U}) {
      for (const std::size_t chunk : {std::size_t{64}, std::size_t{1} << 17}) {
        for (const std::size_t piece : {std::size_t{7}, std::size_t{1} << 16}) {
          const BatchResult run = run_input(c.input, jobs, chunk, piece);
          const std::string where = std::string(c.name) + ", " + std::to_string(jobs) +
                                    " jobs, chunks of " + std::to_string(chunk) + ", reads of " +
                                    std::to_string(piece);
          EXPECT_EQ(run.out, c.out) << where;
          EXPECT_EQ(run.err, c.err) << where;
          EXPECT_EQ(run.status, c.err.empty() ? kBatchSuccess : kBatchNoPuzzle) << where;
        }
      }
    }
  }
}

// Only the first token is read as rows: with --field, each row is a line of its own.
TEST(BatchRecords, NoBlocksUnderField) {
  StringOpener opener;
  opener.files["-"] = rows_of(kPuzzle, compact);
  BatchOptions options;
  options.field = 1;
  const BatchResult run = run_batch_on(options, opener);
  std::string expected;
  for (int i = 0; i < 9; ++i) expected += "?\n";
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.status, kBatchNoPuzzle);
}

// Under --field, a quoted field may hold line ends: the lines up to the one that closes it are
// one record, one output line, and the messages name the line where a record starts.
TEST(BatchRecords, CsvRecordsAcrossLines) {
  const std::string solved = run_input(kPuzzle + "\n", 1, 1 << 17, 1 << 16).out;
  const std::string header = "id,note,puzzle\n";
  const struct {
    const char* name;
    std::string input;
    std::string out;
    std::string err;
  } cases[] = {
      {"a note on two lines", header + "1,\"a\nb\"," + kPuzzle + "\n2,x," + kPuzzle + "\n",
       header + solved + solved, ""},
      {"CR LF within and after, and a doubled quote before the line end",
       header + "1,\"say \"\"hi\"\"\r\nthere\"," + kPuzzle + "\r\n3,\"\"," + kPuzzle + "\r\n",
       header + solved + solved, ""},
      {"three lines, then a line without a puzzle named by its own number",
       header + "1,\"a\n\nb\"," + kPuzzle + "\n2,x,y1\n", header + solved + "?\n",
       "(standard input):5: character 1 of the puzzle, 'y', is not a digit or '.'\n"},
      {"a quote that never closes", header + "1,x," + kPuzzle + "\n2,\"a," + kPuzzle + "\n3,x,",
       header + solved + "?\n", "(standard input):3: the quote that opens field 2 is not closed\n"},
      {"a quote in a comment opens no record", header + "# \"a\n1,x," + kPuzzle + "\n",
       header + "# \"a\n" + solved, ""},
      {"a quote inside a field is text", header + "1,a\"b," + kPuzzle + "\n2,x," + kPuzzle + "\n",
       header + solved + solved, ""},
  };
  for (const auto& c : cases) {
    for (const unsigned jobs : {1U, 3U}) {
      for (const std::size_t chunk : {std::size_t{64}, std::size_t{1} << 17}) {
        for (const std::size_t piece : {std::size_t{7}, std::size_t{1} << 16}) {
          StringOpener opener;
          opener.files["-"] = c.input;
          opener.piece = piece;
          BatchOptions options;
          options.jobs = jobs;
          options.chunk_bytes = chunk;
          options.field_name = "puzzle";
          const BatchResult run = run_batch_on(options, opener);
          const std::string where = std::string(c.name) + ", " + std::to_string(jobs) +
                                    " jobs, chunks of " + std::to_string(chunk) + ", reads of " +
                                    std::to_string(piece);
          EXPECT_EQ(run.out, c.out) << where;
          EXPECT_EQ(run.err, c.err) << where;
          EXPECT_EQ(run.status, c.err.empty() ? kBatchSuccess : kBatchNoPuzzle) << where;
        }
      }
    }
  }
}

// Twenty messages in input order, across inputs, then one line with the count of the rest; the
// summary and the status count every line.
TEST(BatchRecords, MessagesStopAfterTwenty) {
  std::string expected;
  StringOpener opener;
  for (int i = 1; i <= 15; ++i) {
    opener.files["a"] += kPuzzle + "\nx\n";
    expected +=
        "a:" + std::to_string(2 * i) + ": character 1 of the puzzle, 'x', is not a digit or '.'\n";
  }
  for (int i = 1; i <= 10; ++i) {
    opener.files["b"] += "y1\n";
    if (i <= 5)
      expected +=
          "b:" + std::to_string(i) + ": character 1 of the puzzle, 'y', is not a digit or '.'\n";
  }
  expected += "sudoku-batch: 5 more lines without a puzzle, not shown\n";
  for (const unsigned jobs : {1U, 3U}) {
    for (const std::size_t chunk : {std::size_t{64}, std::size_t{1} << 17}) {
      BatchOptions options;
      options.jobs = jobs;
      options.chunk_bytes = chunk;
      options.inputs = {"a", "b"};
      options.stats = true;
      const BatchResult run = run_batch_on(options, opener);
      const std::string where = std::to_string(jobs) + " jobs, chunks of " + std::to_string(chunk);
      EXPECT_EQ(run.err.substr(0, expected.size()), expected) << where;
      EXPECT_NE(run.err.find("\nlines without a puzzle: 25\n"), std::string::npos) << where;
      EXPECT_EQ(run.status, kBatchNoPuzzle) << where;
    }
  }
}

}  // namespace

}  // namespace sudoku
