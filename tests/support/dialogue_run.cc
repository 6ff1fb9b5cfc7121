// The whole dialogue run on strings, and the bytes a run is expected to write.
#include "tests/support/dialogue_run.h"

#include "console/dialogue.h"
#include "console/texts.h"
#include "io/string_io.h"

namespace sudoku {

int run_dialogue_with(StringSource& in, ByteSink& out, ByteSink& err, TextEncoding encoding) {
  CandidateCube main_cube;
  Grid main_grid;
  CandidateCube trial_cube;
  Grid trial_grid;
  return run_dialogue(in, out, err, texts_for(encoding, Language::kChinese), main_cube, main_grid,
                      trial_cube, trial_grid);
}

DialogueRun run_dialogue_on(const std::string& input, TextEncoding encoding) {
  StringSource source{input};
  ByteSink out;
  ByteSink err;
  DialogueRun run;
  run.status = run_dialogue_with(source, out, err, encoding);
  run.out = out.text;
  run.err = err.text;
  run.unread = unread(source);
  return run;
}

// A printed grid looks just like the nine lines of input that matrix_input writes.
std::string grid_lines(const Grid& grid) { return matrix_input(grid); }

std::string expected_output(const Grid& deterministic, const Grid* random) {
  std::string text = kPrompt + "\n\n" + kDeterministic + "\n" + grid_lines(deterministic) + "\n";
  if (random != nullptr) text += kRandom + "\n" + grid_lines(*random) + "\n";
  return text;
}

}  // namespace sudoku
