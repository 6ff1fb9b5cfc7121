// The batch program's run on strings: what each kind of line gives, its messages and exit
// statuses, long lines, failed reads and writes, and the same bytes for every number of threads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_lines.h"
#include "batch/batch_run.h"
#include "tests/board_text.h"
#include "tests/corpus.h"
#include "tests/dialogue_run.h"
#include "tests/support/batch_strings.h"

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

struct BatchResult {
  int status;
  std::string out;
  std::string err;
};

BatchResult run_on(StringOpener& opener, std::vector<std::string> inputs, unsigned jobs = 1,
                   std::size_t chunk_bytes = std::size_t{1} << 17) {
  BatchOptions options;
  options.jobs = jobs;
  options.inputs = std::move(inputs);
  options.chunk_bytes = chunk_bytes;
  StringSink out;
  StringSink err;
  const int status = run_batch(options, opener, out, err);
  return {status, out.text, err.text};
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
      {"a blank line", "   \n", "?\n", "(standard input):1: no puzzle on the line\n"},
      {"too short", kPuzzle.substr(1) + "\n", "?\n",
       "(standard input):1: the puzzle has 80 characters, not 81\n"},
      {"another placeholder", puzzle_with(2, 'x') + "\n", "?\n",
       "(standard input):1: character 3 of the puzzle, 'x', is not a digit or '.'\n"},
      {"binary", std::string("\x01\xFF\0", 3) + "\n", "?\n",
       "(standard input):1: character 1 of the puzzle, '\\x01', is not a digit or '.'\n"},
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

// A line longer than a chunk is taken piece by piece: a comment is copied whole, a puzzle with a
// long tail is solved, and a long token is measured.
TEST(Batch, LinesLongerThanAChunk) {
  const std::string comment = "#" + std::string(5000, 'c') + "\r";
  const std::string solved = kSolution + " " + kSolution + "\n";
  const std::string input = kPuzzle + "\n" + comment + "\n" + kPuzzle + " " +
                            std::string(5000, 't') + "\n" + std::string(3000, '1') + "\n" +
                            kPuzzle + "\n";
  StringOpener opener;
  opener.files["-"] = input;
  opener.piece = 100;
  for (const unsigned jobs : {1U, 3U}) {
    const BatchResult run = run_on(opener, {}, jobs, 256);
    std::string expected = solved;
    expected += comment.substr(0, comment.size() - 1);  // without the CR of its CR LF
    expected += "\n";
    expected += solved;
    expected += "?\n";
    expected += solved;
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "(standard input):4: the puzzle has 3000 characters, not 81\n");
    EXPECT_EQ(run.status, kBatchNoPuzzle);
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

TEST(Batch, FailedOutputStopsTheRun) {
  std::string input;
  for (int i = 0; i < 3000; ++i) input += kPuzzle + "\n";
  for (const unsigned jobs : {1U, 3U}) {
    StringOpener opener;
    opener.files["-"] = input;
    BatchOptions options;
    options.jobs = jobs;
    options.chunk_bytes = 1000;
    StringSink out;
    out.capacity = 10000;
    StringSink err;
    EXPECT_EQ(run_batch(options, opener, out, err), kBatchFailed);
    EXPECT_EQ(err.text, "sudoku-batch: cannot write the output: No space left on device\n");
  }
}

TEST(Batch, StatsCountTheResults) {
  StringOpener opener;
  // Solved by the deterministic pass; and a puzzle of repeated givens, which has no random result.
  opener.files["-"] = kPuzzle + "\n55" + std::string(79, '.') + "\nx\n";
  BatchOptions options;
  options.stats = true;
  StringSink out;
  StringSink err;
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
