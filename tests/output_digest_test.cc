// A regression guard: the whole standard output for every puzzle of both corpora, folded into
// one digest per file. The recorded digests come from an earlier build of this program, so they
// catch changes of behaviour, not faults that build already had. When a digest changes, the test
// names the first puzzle whose output is no longer what the plain transcription of the engine
// gives through the same printing; when a change is intended, record the new digest it prints.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "reference/reference_output.h"
#include "tests/support/board_text.h"
#include "tests/support/corpus.h"
#include "tests/support/dialogue_run.h"

namespace sudoku {

namespace {

// FNV-1a, 64 bits.
void fold(std::uint64_t& digest, const std::string& bytes) {
  for (const unsigned char byte : bytes) {
    digest ^= byte;
    digest *= 0x100000001B3ULL;
  }
}

std::string hex(std::uint64_t value) {
  static const char kHex[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) text[i] = kHex[value & 0xF];
  return text;
}

struct Reference {
  const char* name;
  const char* file;
  std::size_t puzzles;
  const char* digest;
};

void PrintTo(const Reference& reference, std::ostream* out) { *out << reference.file; }

class OutputDigestTest : public ::testing::TestWithParam<Reference> {};

TEST_P(OutputDigestTest, MatchesTheRecordedOutput) {
  std::vector<CorpusPuzzle> puzzles;
  std::string error;
  ASSERT_TRUE(load_corpus(GetParam().file, puzzles, error)) << error;
  ASSERT_EQ(puzzles.size(), GetParam().puzzles);
  std::uint64_t digest = 0xCBF29CE484222325ULL;
  std::vector<std::string> outputs;
  for (const CorpusPuzzle& p : puzzles) {
    const DialogueRun run = run_dialogue_on(matrix_input(p.puzzle));
    ASSERT_EQ(run.status, 0) << p.line;
    fold(digest, run.out);
    outputs.push_back(run.out);
  }
  if (hex(digest) == GetParam().digest) return;
  std::string first_changed = "none: the printing itself changed";
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    if (outputs[i] != reference::dialogue_output(puzzles[i].puzzle)) {
      first_changed = "line " + std::to_string(i + 1) + ", " + puzzles[i].line;
      break;
    }
  }
  ADD_FAILURE() << GetParam().file << ": recorded digest " << GetParam().digest << ", now "
                << hex(digest) << "; first puzzle whose output differs from the plain "
                << "transcription's: " << first_changed;
}

INSTANTIATE_TEST_SUITE_P(
    Corpora, OutputDigestTest,
    ::testing::Values(Reference{"Eased", "eased.txt", 4000, "db0115508cf4fe7c"},
                      Reference{"Diabolical", "diabolical.txt", 39719, "c60dc4e79acb80d4"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace sudoku
