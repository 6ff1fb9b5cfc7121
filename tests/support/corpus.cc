// The puzzle corpora: each line a puzzle and its unique solution, 81 digits each.
#include "tests/support/corpus.h"

#include <fstream>

#include "tests/support/board_text.h"

namespace sudoku {

// Appends one entry per non-empty line, split into puzzle and solution text that grid_from_line
// parses. The first malformed line ends the load, with the earlier entries left in the vector.
bool load_corpus(const std::string& name, std::vector<CorpusPuzzle>& puzzles, std::string& error) {
  const std::string path = std::string(SUDOKU_PUZZLES_DIR) + "/" + name;
  std::ifstream file(path);
  if (!file) {
    error = "puzzle corpus not found at " + path +
            "; point the build at the puzzles folder with -DSUDOKU_PUZZLES_DIR=...";
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    if (line.empty()) continue;
    // 81 + 1 + 81 = 163: puzzle at 0 to 80, space at 81, solution from 82. The length test comes
    // first so that line[81] exists.
    if (line.size() < 163 || line[81] != ' ') {
      error = path + ":" + std::to_string(number) + ": not a puzzle line";
      return false;
    }
    puzzles.push_back({line.substr(0, 81), grid_from_line(line), grid_from_line(line.substr(82))});
  }
  if (puzzles.empty()) {
    error = path + " holds no puzzles";
    return false;
  }
  return true;
}

}  // namespace sudoku
