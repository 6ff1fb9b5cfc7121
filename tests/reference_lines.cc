// The result lines of sudoku-batch, made by the plain transcription instead of the engine: for
// each line of standard input that starts with an 81-character puzzle, its deterministic grid,
// a space, and its random grid or "-". The Python module's tests hold their results to it.
#include <iostream>
#include <string>

#include "engine/grid_line.h"
#include "reference/reference_schedule.h"

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    sudoku::Grid puzzle;
    if (line.size() < sudoku::kCellCount || !sudoku::read_grid_line(line.data(), puzzle)) {
      std::cout << "?\n";
      continue;
    }
    const sudoku::reference::ScheduleResult result = sudoku::reference::run_schedule(puzzle);
    char text[2 * sudoku::kCellCount + 2] = {};
    sudoku::write_grid_line(result.deterministic, text);
    text[sudoku::kCellCount] = ' ';
    if (result.has_random) {
      sudoku::write_grid_line(result.random, text + sudoku::kCellCount + 1);
    } else {
      text[sudoku::kCellCount + 1] = '-';
    }
    std::cout << text << '\n';
  }
  return std::cout ? 0 : 1;
}
