// The batch program's run on strings: what each kind of line gives, its messages and exit
// statuses, long lines, failed reads and writes, and the same bytes for every number of threads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_lines.h"
#include "batch/batch_run.h"
#include "batch/line_splitter.h"
#include "tests/support/batch_strings.h"
#include "tests/support/board_text.h"
#include "tests/support/corpus.h"
#include "tests/support/dialogue_run.h"

namespace sudoku {

namespace {

// A puzzle that the deterministic pass solves, and its solution, known independently.
const std::string kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// The puzzle with character `i` replaced.
std::string puzzle_with(std::size_t i, char ch) {
  std::string puzzle = kPuzzle;
  puzzle[i] = ch;
  return puzzle;
}

BatchResult run_on(StringOpener& opener, std::vector<std::string> inputs, unsigned jobs = 1,
                   std::size_t chunk_bytes = std::size_t{1} << 17) {
  BatchOptions options;
  options.jobs = jobs;
  options.inputs = std::move(inputs);
  options.chunk_bytes = chunk_bytes;
  return run_batch_on(options, opener);
}

BatchResult run_on(const std::string& input, unsigned jobs = 1,
                   std::size_t chunk_bytes = std::size_t{1} << 17) {
  StringOpener opener;
  opener.files["-"] = input;
  return run_on(opener, {}, jobs, chunk_bytes);
}

TEST(Batch, EachKindOfLine) {
  const std::string solved = kSolution + " " + kSolution + "\n";
  const struct {
    const char* name;
    std::string input;
    std::string out;
    std::string err;
  } cases[] = {
      {"puzzle with dots", kPuzzle + "\n", solved, ""},
      {"puzzle with zeros and its solution after it", puzzle_with(2, '0') + " " + kSolution + "\n",
       solved, ""},
      {"CR LF line ends", kPuzzle + "\r\n# note\r\n\r\n", solved + "# note\n\n", ""},
      {"no line end at the end", kPuzzle, solved, ""},
      {"leading blanks", " \t" + kPuzzle + "\n", solved, ""},
      {"comment and empty lines copied", "# a comment  \n\n", "# a comment  \n\n", ""},
      {"comment after blanks, copied as it stands", kPuzzle + "\n \t# note\n",
       solved + " \t# note\n", ""},
      {"blank lines written as empty lines", kPuzzle + "\n   \n\t\v\f\n", solved + "\n\n", ""},
      {"too short", kPuzzle.substr(1) + "\n", "?\n",
       "(standard input):1: the puzzle has 80 characters, not 81\n"},
      {"one character", kPuzzle + "\n5\n", solved + "?\n",
       "(standard input):2: the puzzle has 1 character, not 81\n"},
      {"another placeholder", puzzle_with(2, 'x') + "\n", "?\n",
       "(standard input):1: character 3 of the puzzle, 'x', is not a digit or '.'\n"},
      {"binary", kPuzzle + "\n" + std::string("\x01\xFF\0", 3) + "\n", solved + "?\n",
       "(standard input):2: character 1 of the puzzle, '\\x01', is not a digit or '.'\n"},
      {"a separator before any token", kPuzzle + "\n," + kPuzzle + "\n", solved + "?\n",
       "(standard input):2: no puzzle on the line\n"},
      {"line numbers count every line", "#\n\nx\n", "#\n\n?\n",
       "(standard input):3: character 1 of the puzzle, 'x', is not a digit or '.'\n"},
  };
  for (const auto& c : cases) {
    const BatchResult run = run_on(c.input);
    EXPECT_EQ(run.out, c.out) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
    EXPECT_EQ(run.status, c.err.empty() ? kBatchSuccess : kBatchNoPuzzle) << c.name;
  }
}

// `text` with every `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Each form a puzzle line is pasted in gives what its plain twin gives, on its own and between
// two plain lines, and read one byte at a time.
TEST(Batch, EveryFormOfAPuzzleLineReadsAsItsPlainTwin) {
  // A puzzle whose results are not its solution, so that the random grid shows too.
  const std::string plain =
      "8........"
      "..36....."
      ".7..9.2.."
      ".5...7..."
      "....457.."
      "...1...3."
      "..1....68"
      "..85...1."
      ".9....4..";
  const std::string full_width_digits = [&] {
    std::string text = plain;
    for (char digit = '1'; digit <= '9'; ++digit) {
      const char full[] = {'\xEF', '\xBC', static_cast<char>('\x90' + (digit - '0')), '\0'};
      text = replaced(text, std::string(1, digit), full);
    }
    return text;
  }();
  const struct {
    const char* name;
    std::string line;
  } forms[] = {
      {"zeros for empty cells", replaced(plain, ".", "0")},
      {"full-width digits", full_width_digits},
      {"full-width stops", replaced(plain, ".", "\xEF\xBC\x8E")},
      {"ideographic stops", replaced(plain, ".", "\xE3\x80\x82")},
      {"full-width zeros", replaced(plain, ".", "\xEF\xBC\x90")},
      {"ideographic spaces before and after", "\xE3\x80\x80\xE3\x80\x80" + plain + "\xE3\x80\x80x"},
      {"blanks before", " \t\v\f" + plain},
      {"CSV: a comma after", plain + "," + kSolution},
      {"a semicolon after", plain + ";" + kSolution + ";3"},
      {"TSV: a tab after", plain + "\t" + kSolution},
  };
  const BatchResult twin = run_on(plain + "\n");
  ASSERT_EQ(twin.status, kBatchSuccess);
  ASSERT_NE(twin.out.substr(82, 81), twin.out.substr(0, 81));  // the guess shows
  for (const auto& form : forms) {
    for (const std::size_t piece : {std::size_t{1} << 16, std::size_t{1}}) {
      StringOpener opener;
      opener.piece = piece;
      opener.files["-"] = form.line + "\n";
      const BatchResult alone = run_on(opener, {});
      EXPECT_EQ(alone.out, twin.out) << form.name << ", in pieces of " << piece;
      EXPECT_EQ(alone.err, "") << form.name;
      std::string between_plain = plain + "\n";
      between_plain += form.line;
      between_plain += "\n" + plain + "\n";
      opener.files["-"] = between_plain;
      const BatchResult between = run_on(opener, {}, 3, 200);
      EXPECT_EQ(between.out, twin.out + twin.out + twin.out) << form.name;
      EXPECT_EQ(between.status, kBatchSuccess) << form.name;
    }
  }
  // A byte-order mark counts only at the start of an input.
  EXPECT_EQ(run_on("\xEF\xBB\xBF" + plain + "\n").out, twin.out);
  EXPECT_EQ(run_on("\xEF\xBB\xBF# note\n").out, "# note\n");
  EXPECT_EQ(run_on(plain + "\n\xEF\xBB\xBF" + plain + "\n").out, twin.out + "?\n");
}

// LF, CR LF and a lone CR each end a line, wherever the reads and the chunks are cut.
TEST(Batch, EveryLineEnd) {
  const std::string solved = kSolution + " " + kSolution + "\n";
  const struct {
    const char* name;
    std::string input;
    std::string out;
    std::string err;
  } cases[] = {
      {"LF", kPuzzle + "\n" + kPuzzle + "\n" + kPuzzle, solved + solved + solved, ""},
      {"CR LF", kPuzzle + "\r\n" + kPuzzle + "\r\n" + kPuzzle + "\r\n", solved + solved + solved,
       ""},
      {"lone CRs, as classic Mac files have", kPuzzle + "\r" + kPuzzle + "\r" + kPuzzle + "\r",
       solved + solved + solved, ""},
      {"a CR at the very end", kPuzzle + "\r", solved, ""},
      {"CR CR: an empty line between", kPuzzle + "\r\r" + kPuzzle, solved + "\n" + solved, ""},
      {"LF CR: an empty line between", kPuzzle + "\n\r" + kPuzzle, solved + "\n" + solved, ""},
      {"lone CRs count as lines in messages", "x1\r#\rx1\r\n", "?\n#\n?\n",
       "(standard input):1: character 1 of the puzzle, 'x', is not a digit or '.'\n"
       "(standard input):3: character 1 of the puzzle, 'x', is not a digit or '.'\n"},
  };
  for (const auto& c : cases) {
    for (const unsigned jobs : {1U, 3U}) {
      for (const std::size_t piece :
           {std::size_t{1}, std::size_t{2}, std::size_t{82}, std::size_t{1} << 16}) {
        StringOpener opener;
        opener.files["-"] = c.input;
        opener.piece = piece;
        const BatchResult run = run_on(opener, {}, jobs, 83);
        EXPECT_EQ(run.out, c.out) << c.name << ", " << jobs << " jobs, pieces of " << piece;
        EXPECT_EQ(run.err, c.err) << c.name << ", " << jobs << " jobs, pieces of " << piece;
      }
    }
  }
}

// Where the reader may cut the input, and how many lines it cut off: never between a CR and
// an LF that may follow it.
TEST(Batch, WholeLinesEndBeforeACrThatMayBeHalfALineEnd) {
  const struct {
    std::string bytes;
    std::size_t whole;
    std::uint64_t lines;  // in the whole lines
  } cases[] = {
      {"", 0, 0},           {"abc", 0, 0},        {"abc\n", 4, 1},   {"abc\r", 0, 0},
      {"abc\r\n", 5, 1},    {"abc\rd", 4, 1},     {"abc\r\r", 4, 1}, {"a\nb\r", 2, 1},
      {"a\r\nb\r\n", 6, 2}, {"\r\r\r\n\n", 5, 4}, {"a\n\rb", 3, 2},  {"\n", 1, 1},
  };
  for (const auto& c : cases) {
    const std::size_t whole = whole_lines_length(c.bytes);
    EXPECT_EQ(whole, c.whole) << testing::PrintToString(c.bytes);
    EXPECT_EQ(count_lines(std::string_view(c.bytes).substr(0, whole)), c.lines)
        << testing::PrintToString(c.bytes);
    // What is left, once more bytes come, is searched again only where a line end may begin.
    const std::string rest = c.bytes.substr(whole);
    for (const std::string more : {"\n", "x\n", "\r", "x"}) {
      EXPECT_EQ(whole_lines_length(rest + more, searched_length(rest)),
                whole_lines_length(rest + more))
          << testing::PrintToString(rest) << " + " << testing::PrintToString(more);
    }
  }
}

// A block is cut into the lines that split_line cuts from its front one at a time, and each
// byte is examined at most twice (once in the search for an LF, once in that for a CR), whatever
// the line ends: a block of lone CRs is not searched to its end for an LF once per line.
TEST(Batch, TheLineSplitterExaminesEachByteABoundedNumberOfTimes) {
  const auto repeated = [](const std::string& line, int times) {
    std::string bytes;
    for (int i = 0; i < times; ++i) bytes += line;
    return bytes;
  };
  const std::string cases[] = {
      repeated("53..7....\n", 2000),
      repeated("53..7....\r\n", 2000),
      repeated("53..7....\r", 2000),
      repeated("\r", 5000),
      repeated("a\rb\r\nc\n\r", 1000),
      repeated("x\r", 1000) + "tail",
      "",
      "no line end",
  };
  for (const std::string& bytes : cases) {
    std::vector<std::string> expected;
    for (std::string_view rest = bytes; !rest.empty();) {
      const SplitLine split = split_line(rest);
      expected.emplace_back(split.line);
      rest.remove_prefix(split.line.size() + split.end_length);
    }
    LineSplitter splitter(bytes);
    std::vector<std::string> lines;
    while (!splitter.done()) lines.emplace_back(splitter.next().line);
    const std::string label = testing::PrintToString(bytes.substr(0, 12));
    EXPECT_EQ(lines, expected) << label;
    EXPECT_LE(splitter.examined(), 2 * bytes.size()) << label;
  }
}

// A line cut off at a CR that ends what was read may still get its LF from the next read.
TEST(Batch, OnlyACrEndingTheBytesMayBeHalfALineEnd) {
  const struct {
    std::string bytes;
    bool may_continue;
  } cases[] = {
      {"abc\r", true},   {"\r", true},   {"abc\r\n", false}, {"abc\n", false},
      {"abc\rd", false}, {"abc", false}, {"a\r\r", false},   {"a\n\r", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(may_continue_line_end(c.bytes, split_line(c.bytes)), c.may_continue)
        << testing::PrintToString(c.bytes);
  }
}

// An input that gives its pieces one read at a time, as a pipe does when the writer pauses
// between them, and notes what the output held when each read after the first was made.
class PausingInput final : public BatchInput {
 public:
  PausingInput(std::vector<std::string> pieces, const ByteSink& out, std::vector<std::string>& seen)
      : pieces_(std::move(pieces)), out_(out), seen_(seen) {}
  long read(char* buffer, std::size_t size) override {
    if (next_ > 0) seen_.push_back(out_.text);
    if (next_ == pieces_.size()) return 0;
    const std::string& piece = pieces_[next_++];
    EXPECT_LT(piece.size(), size);
    piece.copy(buffer, piece.size());
    return static_cast<long>(piece.size());
  }
  int error() const override { return 0; }

 private:
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
  const ByteSink& out_;
  std::vector<std::string>& seen_;
};

class PausingOpener final : public BatchOpener {
 public:
  PausingOpener(std::vector<std::string> pieces, const ByteSink& out)
      : pieces_(std::move(pieces)), out_(out) {}
  std::unique_ptr<BatchInput> open(const std::string& /*name*/, int& /*error*/) override {
    return std::make_unique<PausingInput>(pieces_, out_, seen);
  }
  std::int64_t size(const std::string& /*name*/) override { return -1; }

  // What the output held before each read after the first.
  std::vector<std::string> seen;

 private:
  std::vector<std::string> pieces_;
  const ByteSink& out_;
};

// Before the program reads again after a pause, every whole line so far has its answer out; a
// line that ends in a CR so far waits for the next byte, which may be its LF.
TEST(Batch, AnswersEachLineBeforeWaitingForMore) {
  const std::string solved = kSolution + " " + kSolution + "\n";
  const std::vector<std::string> pieces = {kPuzzle + "\n",
                                           "# note\n" + kPuzzle.substr(0, 40),
                                           kPuzzle.substr(40) + "\r",
                                           "\n" + kPuzzle + "\r",
                                           kPuzzle + "\n\n",
                                           "x\n"};
  const std::vector<std::string> expected = {
      solved,
      solved + "# note\n",
      solved + "# note\n",
      solved + "# note\n" + solved,
      solved + "# note\n" + solved + solved + solved + "\n",
      solved + "# note\n" + solved + solved + solved + "\n?\n",
  };
  for (const unsigned jobs : {1U, 4U}) {
    for (const std::size_t chunk : {std::size_t{100}, std::size_t{1} << 17}) {
      ByteSink out;
      ByteSink err;
      PausingOpener opener(pieces, out);
      BatchOptions options;
      options.jobs = jobs;
      options.chunk_bytes = chunk;
      EXPECT_EQ(run_batch(options, opener, out, err), kBatchNoPuzzle);
      const std::vector<std::string>& seen = opener.seen;
      ASSERT_EQ(seen.size(), expected.size());
      for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], expected[i])
            << "before read " << i + 2 << ", " << jobs << " jobs, chunks of " << chunk;
      }
    }
  }
}

// The console program's own run of each puzzle, as one batch line: the deterministic block and
// the random block's grids as digits.
std::string console_line(const Grid& puzzle) {
  const DialogueRun run = run_dialogue_on(matrix_input(puzzle));
  std::string grids;  // the digits of every grid line, in order
  std::size_t pos = 0;
  for (std::size_t end; (end = run.out.find('\n', pos)) != std::string::npos; pos = end + 1) {
    const std::string line = run.out.substr(pos, end - pos);
    if (line.size() != 18 || line[1] != ' ') continue;
    for (std::size_t i = 0; i < line.size(); i += 2) grids += line[i];
  }
  return grids.substr(0, 81) + " " + (grids.size() == 162 ? grids.substr(81) : "-");
}

// A first line without any digit, such as a CSV file's header, is copied like a comment; on a
// later line it is no puzzle, and a puzzle of empty cells alone is still a puzzle.
TEST(Batch, AHeaderLineIsCopied) {
  const std::string solved = kSolution + " " + kSolution + "\n";
  StringOpener opener;
  opener.files["a.csv"] = "quizzes,solutions\n" + kPuzzle + "," + kSolution + "\n";
  opener.files["b.csv"] = "\xEF\xBB\xBFpuzzle;solution\r\n" + kPuzzle + ";" + kSolution + "\r\n";
  opener.files["c.txt"] = kPuzzle + "\nquizzes,solutions\n";
  opener.files["d.txt"] = std::string(81, '.') + "\n";
  const BatchResult run = run_on(opener, {"a.csv", "b.csv", "c.txt", "d.txt"});
  EXPECT_EQ(run.out, "quizzes,solutions\n" + solved + "puzzle;solution\n" + solved + solved +
                         "?\n" + console_line(Grid{}) + "\n");
  EXPECT_EQ(run.err, "c.txt:2: character 1 of the puzzle, 'q', is not a digit or '.'\n");
  EXPECT_EQ(run.status, kBatchNoPuzzle);
}

// Over both corpora, every result is what the console program prints for the same puzzle.
TEST(Batch, ResultsAreTheConsoleProgramsOverBothCorpora) {
  for (const char* file : {"eased.txt", "diabolical.txt"}) {
    std::vector<CorpusPuzzle> puzzles;
    std::string error;
    ASSERT_TRUE(load_corpus(file, puzzles, error)) << error;
    std::string input;
    std::string expected;
    for (const CorpusPuzzle& p : puzzles) {
      input += p.line + "\n";
      expected += console_line(p.puzzle) + "\n";
    }
    const BatchResult run = run_on(input, 3);
    EXPECT_EQ(run.status, kBatchSuccess) << file;
    ASSERT_EQ(run.out, expected) << file;
  }
}

// The same bytes, whatever the threads, the size of the chunks and of each read.
TEST(Batch, SameOutputForEveryNumberOfThreads) {
  std::vector<CorpusPuzzle> puzzles;
  std::string error;
  ASSERT_TRUE(load_corpus("eased.txt", puzzles, error)) << error;
  std::string input;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    input += puzzles[i].line + "\n";
    if (i % 97 == 0) input += "# " + std::to_string(i) + "\n";
    if (i % 101 == 0) input += "bad line\n";
  }
  const BatchResult one = run_on(input, 1);
  EXPECT_EQ(one.status, kBatchNoPuzzle);
  for (const unsigned jobs : {2U, 3U, 8U}) {
    for (const std::size_t chunk : {std::size_t{300}, std::size_t{1} << 17}) {
      const BatchResult many = run_on(input, jobs, chunk);
      EXPECT_EQ(many.out, one.out) << jobs << " jobs, chunks of " << chunk;
      EXPECT_EQ(many.err, one.err) << jobs << " jobs, chunks of " << chunk;
      EXPECT_EQ(many.status, one.status);
    }
  }
}

// The messages name each line by its number in its own input, counted by hand here: in later
// chunks, after a line longer than a chunk, and from 1 again in the next input.
TEST(Batch, MessagesNameTheLineInItsOwnInput) {
  std::string first;
  for (int i = 0; i < 40; ++i) first += kPuzzle + "\n";                   // lines 1 to 40
  first += "x\n";                                                         // 41
  first += std::string(3000, '1') + "\r\n";                               // 42, longer than a chunk
  for (int i = 0; i < 10; ++i) first += kPuzzle + "\r";                   // 43 to 52
  first += "x\n";                                                         // 53
  const std::string second = kPuzzle.substr(1) + "\n" + kPuzzle + "\nx";  // 1 to 3
  StringOpener opener;
  opener.files["a"] = first;
  opener.files["b"] = second;
  const std::string expected_err =
      "a:41: character 1 of the puzzle, 'x', is not a digit or '.'\n"
      "a:42: the puzzle has 3000 characters, not 81\n"
      "a:53: character 1 of the puzzle, 'x', is not a digit or '.'\n"
      "b:1: the puzzle has 80 characters, not 81\n"
      "b:3: character 1 of the puzzle, 'x', is not a digit or '.'\n";
  for (const unsigned jobs : {1U, 3U}) {
    for (const std::size_t chunk : {std::size_t{300}, std::size_t{1} << 17}) {
      const BatchResult run = run_on(opener, {"a", "b", "a"}, jobs, chunk);
      EXPECT_EQ(run.err, expected_err + expected_err.substr(0, expected_err.find("b:1")))
          << jobs << " jobs, chunks of " << chunk;
      EXPECT_EQ(run.status, kBatchNoPuzzle);
    }
  }
}

// A line longer than a chunk is taken piece by piece, and gives what it gives in a chunk: a
// comment is copied whole, a blank line is empty, a puzzle with a long tail is solved, a long
// token is measured. Whether a line is copied is decided within its first 4096 bytes.
TEST(Batch, LinesLongerThanAChunk) {
  const std::string solved = kSolution + " " + kSolution + "\n";
  std::string long_comment = "#";
  long_comment.append(5000, 'c');
  const std::string header = "quizzes," + std::string(1000, 'h');
  const struct {
    const char* name;
    std::string input;
    std::string out;
    std::string err;
  } cases[] = {
      {"a comment, with CR LF", kPuzzle + "\n" + long_comment + "\r\n" + kPuzzle + "\n",
       solved + long_comment + "\n" + solved, ""},
      {"a comment after blanks", kPuzzle + "\n" + std::string(300, ' ') + long_comment + "\n",
       solved + std::string(300, ' ') + long_comment + "\n", ""},
      {"a comment after a byte-order mark", "\xEF\xBB\xBF" + long_comment + "\n" + kPuzzle,
       long_comment + "\n" + solved, ""},
      {"blanks only", kPuzzle + "\n" + std::string(5000, ' ') + "\r" + kPuzzle,
       solved + "\n" + solved, ""},
      {"a puzzle with a long tail, and lone CRs",
       kPuzzle + " " + std::string(5000, 't') + "\r" + kPuzzle + "\r", solved + solved, ""},
      {"a long token", kPuzzle + "\n" + std::string(3000, '1') + "\n" + kPuzzle + "\n",
       solved + "?\n" + solved, "(standard input):2: the puzzle has 3000 characters, not 81\n"},
      {"a header", header + "\n" + kPuzzle + "\n", header + "\n" + solved, ""},
      {"a header too long to be one", header + std::string(4000, 'h') + "\n", "?\n",
       "(standard input):1: character 1 of the puzzle, 'q', is not a digit or '.'\n"},
      {"a '#' too far on to be a comment",
       kPuzzle + "\n" + std::string(4096, ' ') + long_comment + "\n", solved + "?\n",
       "(standard input):2: character 1 of the puzzle, '#', is not a digit or '.'\n"},
  };
  for (const auto& c : cases) {
    const BatchResult in_one_chunk = run_on(c.input);
    EXPECT_EQ(in_one_chunk.out, c.out) << c.name;
    EXPECT_EQ(in_one_chunk.err, c.err) << c.name;
    StringOpener opener;
    opener.files["-"] = c.input;
    opener.piece = 100;
    for (const unsigned jobs : {1U, 3U}) {
      const BatchResult run = run_on(opener, {}, jobs, 256);
      EXPECT_EQ(run.out, c.out) << c.name << ", " << jobs << " jobs";
      EXPECT_EQ(run.err, c.err) << c.name << ", " << jobs << " jobs";
      EXPECT_EQ(run.status, c.err.empty() ? kBatchSuccess : kBatchNoPuzzle) << c.name;
    }
  }
}

TEST(Batch, InputsThatCannotBeReadAreNamedAndTheRestGoesOn) {
  StringOpener opener;
  opener.files["a"] = kPuzzle + "\n";
  opener.files["b"] = kPuzzle + "\n" + kPuzzle + "\n";
  opener.fail_after["b"] = static_cast<long>(kPuzzle.size() + 1);
  const BatchResult run = run_on(opener, {"missing", "b", "a"});
  const std::string solved = kSolution + " " + kSolution + "\n";
  EXPECT_EQ(run.out, solved + solved);
  EXPECT_EQ(run.err,
            "sudoku-batch: missing: No such file or directory\n"
            "sudoku-batch: b: Input/output error\n");
  EXPECT_EQ(run.status, kBatchFailed);
}

// Once a write has failed, that failure is the one message: nothing about the lines after it.
TEST(Batch, FailedOutputStopsTheRun) {
  std::string input;
  for (int i = 0; i < 3000; ++i) input += kPuzzle + "\nx1\n";
  for (const unsigned jobs : {1U, 3U}) {
    StringOpener opener;
    opener.files["-"] = input;
    BatchOptions options;
    options.jobs = jobs;
    options.chunk_bytes = 1000;
    ByteSink out;
    out.capacity = 10000;
    ByteSink err;
    EXPECT_EQ(run_batch(options, opener, out, err), kBatchFailed);
    // The lines written before it have their messages, as they came.
    const std::string failure = "sudoku-batch: cannot write the output: No space left on device\n";
    const std::size_t at = err.text.find("sudoku-batch:");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(err.text.substr(at), failure) << jobs << " jobs";
    EXPECT_EQ(err.text.find("(standard input):"), at == 0 ? std::string::npos : 0);
  }
}

TEST(Batch, StatsCountTheResults) {
  StringOpener opener;
  // Solved by the deterministic pass; and a puzzle of repeated givens, which has no random result.
  opener.files["-"] = kPuzzle + "\n55" + std::string(79, '.') + "\nx\n";
  BatchOptions options;
  options.stats = true;
  ByteSink out;
  ByteSink err;
  EXPECT_EQ(run_batch(options, opener, out, err), kBatchNoPuzzle);
  const std::string summary = err.text.substr(err.text.find("puzzles read"));
  EXPECT_EQ(summary.substr(0, summary.find("elapsed")),
            "puzzles read: 2\n"
            "deterministic results complete: 1\n"
            "random results printed: 1, complete: 1\n"
            "neither result complete: 1\n"
            "lines without a puzzle: 1\n");
}

}  // namespace

}  // namespace sudoku
