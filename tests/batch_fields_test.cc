// The batch program on the files people have: CSV files shaped like the well-known puzzle sets
// (an id before the puzzle, quoted fields, a header naming the columns) read with --field, cells
// parted by commas, and the characters it refuses named whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "io/string_io.h"
#include "tests/support/batch_strings.h"

namespace sudoku {

namespace {

// A puzzle that the deterministic pass solves, and its solution, known independently.
const std::string kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// The two grids of an answer line are the deterministic result and the random result. They are
// equal here because the deterministic pass already fills the puzzle, which leaves the trial stage
// nothing to change.
const std::string kSolved = kSolution + " " + kSolution + "\n";

// `input` as the file "in.csv", read with `field` (a number or a name, "" for none).
BatchResult run_on(const std::string& input, const std::string& field, unsigned jobs = 1,
                   std::size_t chunk_bytes = std::size_t{1} << 17) {
  StringOpener opener;
  opener.files["in.csv"] = input;
  BatchOptions options;
  options.jobs = jobs;
  options.inputs = {"in.csv"};
  options.chunk_bytes = chunk_bytes;
  // A field made of digits alone is taken as a column number, so "2" sets `field` to 2 and
  // "puzzle" sets `field_name`. The empty string must be kept out of this branch: it has no
  // non-digit either, and std::stoul throws on it. It goes to the other branch, where it leaves
  // the name empty.
  if (!field.empty() && field.find_first_not_of("0123456789") == std::string::npos) {
    options.field = std::stoul(field);
  } else {
    options.field_name = field;
  }
  return run_batch_on(options, opener);
}

// The puzzle as cells parted by `separator`.
std::string cells_parted_by(const std::string& separator) {
  std::string line;
  // The separator goes before each cell but the first, so "," gives 81 cells and 80 commas, 161
  // bytes in all, with none at either end.
  for (std::size_t i = 0; i < kPuzzle.size(); ++i)
    line += (i > 0 ? separator : "") + kPuzzle.substr(i, 1);
  return line;
}

TEST(BatchFields, DatasetsReadAsTheyAre) {
  // The 3-million-puzzle set's shape: an id first, the puzzle second, and a header naming both.
  const std::string header = "id,puzzle,solution,clues,difficulty\n";
  // The same puzzle twice, bare in row 1 and quoted in row 2, so both rows must give the same
  // answer line.
  const std::string rows = "1," + kPuzzle + "," + kSolution + ",30,2.2\n" + "2,\"" + kPuzzle +
                           "\",\"" + kSolution + "\",30,0\n";
  const struct {
    const char* name;
    std::string input;
    std::string field;
    std::string out;
    // An empty `err` also stands for a successful run: the loop below derives the expected exit
    // status from it.
    std::string err;
  } cases[] = {
      {"the puzzle's column by name", header + rows, "puzzle", header + kSolved + kSolved, ""},
      {"a name in another case, quoted in the header", "\"id\",\"Puzzle\",\"solution\"\n" + rows,
       "PUZZLE", "\"id\",\"Puzzle\",\"solution\"\n" + kSolved + kSolved, ""},
      {"the puzzle's column by number", header + rows, "2", header + kSolved + kSolved, ""},
      {"the first column by number", kPuzzle + "," + kSolution + "\n", "1", kSolved, ""},
      {"a quoted field holding a comma before the puzzle",
       "\"a, b\"," + kPuzzle + "\n\"c \"\"d\"\", e\",\"" + kPuzzle + "\"\n", "2", kSolved + kSolved,
       ""},
      {"tab-separated values", "id\tpuzzle\n7\t" + kPuzzle + "\n", "puzzle",
       "id\tpuzzle\n" + kSolved, ""},
      {"semicolon-separated values", "id;puzzle\n7;" + kPuzzle + "\n", "puzzle",
       "id;puzzle\n" + kSolved, ""},
      {"a line without the field", header + "3\n", "puzzle", header + "?\n",
       "in.csv:2: no puzzle on the line\n"},
      {"an empty field", header + "3,,x\n", "puzzle", header + "?\n",
       "in.csv:2: no puzzle on the line\n"},
      {"a wrong puzzle in the field", header + "4," + kPuzzle.substr(1) + ",x\n", "2",
       header + "?\n", "in.csv:2: the puzzle has 80 characters, not 81\n"},
      {"comments and blank lines as without --field", header + "# note, 1\n\n" + rows, "puzzle",
       header + "# note, 1\n\n" + kSolved + kSolved, ""},
      // Without --field: the first token, its quotes taken off.
      {"a quoted puzzle first", "\"" + kPuzzle + "\",\"" + kSolution + "\"\n", "", kSolved, ""},
      {"the 1-million set's shape", "quizzes,solutions\n" + kPuzzle + "," + kSolution + "\n", "",
       "quizzes,solutions\n" + kSolved, ""},
  };
  for (const auto& c : cases) {
    const BatchResult run = run_on(c.input, c.field);
    EXPECT_EQ(run.out, c.out) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(run.status, c.err.empty() ? kBatchSuccess : kBatchNoPuzzle) << c.name;
  }
}

// A field that opens with a quote runs to its closing quote, blanks at its ends trimmed, a
// doubled quote inside it one quote; after the closing quote only blanks or a separator. The
// same in a line read whole and in one read piece by piece.
TEST(BatchFields, QuotesOpenAndClose) {
  const std::string p = kPuzzle;
  const struct {
    const char* name;
    std::string line;
    std::string field;
    std::string err;  // "" for the solved puzzle
  } cases[] = {
      {"closed", "\"" + p + "\" " + kSolution, "", ""},
      {"blanks inside, trimmed", "\"  " + p + " \"," + kSolution, "", ""},
      {"an unclosed quote with a blank", "\" " + p, "",
       "the quote that opens the puzzle is not closed"},
      {"an unclosed quote with more after the puzzle", "\"   " + p + " junk", "",
       "the quote that opens the puzzle is not closed"},
      {"an empty quoted field first", "\"\"  " + p, "", "no puzzle on the line"},
      {"text after the closing quote", "\"" + p + "\"x", "",
       "'x' follows the closing quote of the puzzle"},
      {"a doubled quote inside", "\"53\"\"" + p.substr(2) + "\"", "",
       "character 3 of the puzzle, '\"', is not a digit or '.'"},
      {"a quote inside an unquoted field", p.substr(0, 40) + "\"" + p.substr(40), "",
       "character 41 of the puzzle, '\"', is not a digit or '.'"},
      {"a blank between cells inside quotes", "\"" + p + " 1\"", "",
       "character 82 of the puzzle, '\\x20', is not a digit or '.'"},
      {"separators and a doubled quote in a field before", "\"a\"\"b, c;\"," + p, "2", ""},
      {"an unclosed quote at the end of the input", "1,\"" + p, "2",
       "the quote that opens the puzzle is not closed"},
      {"an unclosed quote in a field before", "\"a," + p, "2",
       "the quote that opens field 1 is not closed"},
      {"text after a closing quote in a field before", "\"a\"b," + p, "2",
       "'b' follows the closing quote of field 1"},
      {"a tab after the closing quote parts the fields", "\"a\"\t" + p, "2", ""},
  };
  for (const auto& c : cases) {
    for (const std::size_t chunk : {std::size_t{1} << 17, std::size_t{64}}) {
      // The last line without its line end, as at the end of the input.
      const BatchResult run = run_on("#\n" + c.line, c.field, 1, chunk);
      EXPECT_EQ(run.out, "#\n" + (c.err.empty() ? kSolved : "?\n")) << c.name << chunk;
      EXPECT_EQ(run.err, c.err.empty() ? "" : "in.csv:2: " + c.err + "\n") << c.name << chunk;
    }
  }
}

TEST(BatchFields, AMissingNameStopsThatInput) {
  // The header says "quiz", so the name "puzzle" matches nothing. The run then fails outright
  // instead of writing "?" for each row, and not even the header is copied to the output.
  const BatchResult run = run_on("id,quiz\n1," + kPuzzle + "\n", "puzzle");
  EXPECT_EQ(run.status, kBatchFailed);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "sudoku-batch: in.csv: no field named 'puzzle' in the first line\n");
}

// A name or a field name repeated in a message cannot hide or turn round what follows it.
TEST(BatchFields, NamesInMessagesShowTheirControls) {
  StringOpener opener;
  opener.files["a\xE2\x80\xAE.csv"] = "id,quiz\n";
  opener.files["b\x1B[2J.txt"] = "5\n";
  BatchOptions options;
  options.inputs = {"a\xE2\x80\xAE.csv"};
  options.field_name = "p\xE2\x80\x8Buzzle";
  ByteSink out;
  ByteSink err;
  EXPECT_EQ(run_batch(options, opener, out, err), kBatchFailed);
  EXPECT_EQ(err.text,
            "sudoku-batch: a\\xE2\\x80\\xAE.csv: no field named 'p\\xE2\\x80\\x8Buzzle' in the "
            "first line\n");
  options.inputs = {"b\x1B[2J.txt", "caf\xC3\xA9", "d\\x1B.txt"};
  options.field_name.clear();
  ByteSink err2;
  EXPECT_EQ(run_batch(options, opener, out, err2), kBatchFailed);
  EXPECT_EQ(err2.text,
            "b\\x1B[2J.txt:1: the puzzle has 1 character, not 81\n"
            "sudoku-batch: caf\xC3\xA9: No such file or directory\n"
            "sudoku-batch: d\\\\x1B.txt: No such file or directory\n");
}

// The header that names the field is copied through whatever its length, around the 4096 bytes
// that decide other copies and the 128 KiB of a chunk, and whatever it holds, digits too.
TEST(BatchFields, HeadersOfAnyLengthNameTheField) {
  for (const std::size_t length : {10, 4090, 4100, 131060, 131100, 300000}) {
    const std::string headers[] = {
        "id," + std::string(length, 'x') + ",puzzle",
        "\xEF\xBB\xBF\"" + std::string(length, ' ') + "a, b\";x;\"Puzzle\"",
        "id1;" + std::string(length, '-') + ";puzzle",
    };
    for (const std::string& header : headers) {
      const std::string row = "7,x," + kPuzzle + "\n";
      const std::string copied = header.substr(header[0] == '\xEF' ? 3 : 0) + "\n";
      std::string input = header;
      input += "\n";
      input += row;
      input += row;
      std::string out = copied;
      out += kSolved;
      out += kSolved;
      for (const unsigned jobs : {1U, 3U}) {
        const BatchResult run = run_on(input, "puzzle", jobs);
        EXPECT_EQ(run.out, out) << length << " " << jobs;
        EXPECT_EQ(run.err, "") << length << " " << jobs;
        EXPECT_EQ(run.status, kBatchSuccess) << length << " " << jobs;
      }
    }
  }
}

TEST(BatchFields, EveryChunkReadsTheNamedField) {
  std::string input = "id,puzzle\n";
  // The header is expected back unchanged ahead of the answers.
  std::string out = input;
  for (int i = 0; i < 300; ++i) {
    input += std::to_string(i) + "," + kPuzzle + "\n";
    out += kSolved;
  }
  for (const unsigned jobs : {1U, 4U}) {
    // A row takes 84 to 86 bytes, so the 300 rows come to over 25,000 bytes and span many chunks
    // of 1000. Only the first chunk holds the header, so the column found there has to serve the
    // later ones too, on one thread and on four.
    const BatchResult run = run_on(input, "puzzle", jobs, 1000);
    EXPECT_EQ(run.out, out) << jobs;
    EXPECT_EQ(run.status, kBatchSuccess) << jobs;
  }
}

TEST(BatchFields, CellsPartedByCommas) {
  // Parted cells are joined only when they make up exactly 81 single cells. Otherwise the line is
  // read by its first token: with 80 or 82 cells that is one character long. In the last case "53"
  // replaces the first two cells, so the digits still number 81, but the message counts the 2
  // characters of "53".
  const struct {
    const char* name;
    std::string line;
    std::string out;
    std::string err;
  } cases[] = {
      {"commas", cells_parted_by(","), kSolved, ""},
      {"semicolons", cells_parted_by(";"), kSolved, ""},
      {"commas and blanks", cells_parted_by(", "), kSolved, ""},
      {"full-width commas", cells_parted_by("\xEF\xBC\x8C"), kSolved, ""},
      {"80 cells", cells_parted_by(",").substr(2), "?\n",
       "in.csv:1: the puzzle has 1 character, not 81\n"},
      {"82 cells", cells_parted_by(",") + ",0", "?\n",
       "in.csv:1: the puzzle has 1 character, not 81\n"},
      {"a field of two cells", "53," + cells_parted_by(",").substr(4), "?\n",
       "in.csv:1: the puzzle has 2 characters, not 81\n"},
  };
  for (const auto& c : cases) {
    // The comment line ahead is copied out and makes the tested line the second, out of reach of
    // the rule that copies a first line without digits as a header.
    const BatchResult run = run_on("#\n" + c.line + "\n", "");
    std::string err = c.err;
    // The table numbers the line as 1, and the added comment line moves it to 2. An empty message
    // has no ":1:" to find, and replacing at npos would throw.
    if (!err.empty()) err.replace(err.find(":1:"), 3, ":2:");
    EXPECT_EQ(run.out, "#\n" + c.out) << c.name;
    EXPECT_EQ(run.err, err) << c.name;
  }
}

TEST(BatchFields, CharactersAreNamedWhole) {
  const struct {
    const char* name;
    std::string line;
    std::string out;
    std::string err;
  } cases[] = {
      {"a no-break space after the puzzle", kPuzzle + "\xC2\xA0" + "x", kSolved, ""},
      {"a vertical line after the puzzle", kPuzzle + "|" + kSolution, kSolved, ""},
      {"a zero-width space after the puzzle", kPuzzle + "\xE2\x80\x8B", "?\n",
       "character 82 of the puzzle, U+200B ZERO WIDTH SPACE, is not a digit or '.'\n"},
      {"a right-to-left override", "\xE2\x80\xAE" + kPuzzle, "?\n",
       "character 1 of the puzzle, U+202E RIGHT-TO-LEFT OVERRIDE, is not a digit or '.'\n"},
      {"a byte-order mark away from the start",
       kPuzzle.substr(0, 9) + "\xEF\xBB\xBF" + kPuzzle.substr(9), "?\n",
       "character 10 of the puzzle, U+FEFF ZERO WIDTH NO-BREAK SPACE, is not a digit or '.'\n"},
      {"a visible character, counted as one", "\xC3\xA9" + kPuzzle.substr(1), "?\n",
       "character 1 of the puzzle, U+00E9 '\xC3\xA9', is not a digit or '.'\n"},
      {"a byte that is no character", "\xC2" + kPuzzle.substr(1), "?\n",
       "character 1 of the puzzle, '\\xC2', is not a digit or '.'\n"},
      {"a typed backslash, told from a byte", "\\xC2" + kPuzzle.substr(4), "?\n",
       "character 1 of the puzzle, '\\\\', is not a digit or '.'\n"},
  };
  for (const auto& c : cases) {
    const BatchResult run = run_on("#\n" + c.line + "\n", "");
    EXPECT_EQ(run.out, "#\n" + c.out) << c.name;
    EXPECT_EQ(run.err, c.err.empty() ? "" : "in.csv:2: " + c.err) << c.name;
  }
}

}  // namespace

}  // namespace sudoku
