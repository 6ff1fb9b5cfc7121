// The puzzle corpora: each line a puzzle and its unique solution, 81 digits each.
#ifndef SUDOKU_TESTS_SUPPORT_CORPUS_H_
#define SUDOKU_TESTS_SUPPORT_CORPUS_H_

#include <string>
#include <vector>

#include "engine/board.h"

namespace sudoku {

struct CorpusPuzzle {
  std::string line;  // the puzzle's 81 digits, for messages
  Grid puzzle;
  Grid solution;
};

// Reads `name` from the corpus folder the build was configured with. Returns false, with the
// reason in `error`, when the file is missing or malformed.
bool load_corpus(const std::string& name, std::vector<CorpusPuzzle>& puzzles, std::string& error);

}  // namespace sudoku

#endif  // SUDOKU_TESTS_SUPPORT_CORPUS_H_
