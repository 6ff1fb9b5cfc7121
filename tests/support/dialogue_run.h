// The whole dialogue run on strings, the one runner that the tests and the fuzzer share, and the
// bytes a run is expected to write.
#ifndef SUDOKU_TESTS_SUPPORT_DIALOGUE_RUN_H_
#define SUDOKU_TESTS_SUPPORT_DIALOGUE_RUN_H_

#include <string>

#include "io/byte_io.h"
#include "io/encoding.h"
#include "io/string_io.h"
#include "tests/support/board_text.h"

namespace sudoku {

// run_dialogue on the given source and sinks, with boards of its own: the one place that makes
// the program's four boards outside the program. GBK unless asked otherwise, as `sudoku` speaks.
int run_dialogue_with(StringSource& in, ByteSink& out, ByteSink& err,
                      TextEncoding encoding = TextEncoding::kGbk);

struct DialogueRun {
  int status;
  std::string out;
  std::string err;
  std::string unread;  // what the dialogue left of the input
};

// run_dialogue_with on a string as standard input.
DialogueRun run_dialogue_on(const std::string& input, TextEncoding encoding = TextEncoding::kGbk);

// The program's texts, spelled out here a second time on purpose: a wrong byte in the program's
// own copy must fail the tests rather than be compared with itself.
inline const std::string kPrompt =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xB3\xF5\xCA\xBC\xBE\xD8\xD5\xF3\xA3\xBA";
inline const std::string kDeterministic =
    "\xBC\xC6\xCB\xE3\xBB\xFA\xB5\xC4\xC8\xB7\xB6\xA8\xD0\xD4\xBD\xE1\xB9\xFB\xCE\xAA";
inline const std::string kRandom =
    "\xBC\xC6\xCB\xE3\xBB\xFA\xB5\xC4\xCB\xE6\xBB\xFA\xD0\xD4\xBD\xE1\xB9\xFB\xCE\xAA";

// Nine lines of a printed grid: every value followed by a space.
std::string grid_lines(const Grid& grid);

// The whole output of a run whose deterministic block shows `deterministic`; the random block
// follows only when `random` is given.
std::string expected_output(const Grid& deterministic, const Grid* random);

}  // namespace sudoku

#endif  // SUDOKU_TESTS_SUPPORT_DIALOGUE_RUN_H_
