// The explain program's JSON Lines for every puzzle of a corpus, one after another on standard
// output, for the schema check over whole corpora: all of them, or, given SHARD and SHARDS, every
// SHARDS-th puzzle from the SHARD-th on (counted from 1), so that several checks share the work.
// Usage: explain_json_lines CORPUS [SHARD SHARDS]
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/schedule.h"
#include "console/schedule_trace.h"
#include "explain/explain_output.h"
#include "explain/explanation.h"
#include "io/string_io.h"
#include "tests/support/corpus.h"

namespace sudoku {

int run_program(int argc, char** argv) {
  if (argc != 2 && argc != 4) return 2;
  const long shards = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 1;
  const long shard = argc == 4 ? std::strtol(argv[2], nullptr, 10) : 1;
  if (shards < 1 || shard < 1 || shard > shards) return 2;
  std::vector<CorpusPuzzle> puzzles;
  std::string error;
  if (!load_corpus(argv[1], puzzles, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  static ScheduleTrace trace;
  const auto first = static_cast<std::size_t>(shard - 1);
  const auto step = static_cast<std::size_t>(shards);
  for (std::size_t p = first; p < puzzles.size(); p += step) {
    const CorpusPuzzle& puzzle = puzzles[p];
    CandidateCube a;
    CandidateCube c;
    Grid main_grid = puzzle.puzzle;
    Grid trial_grid;
    const ScheduleResult result = run_schedule(a, main_grid, c, trial_grid, trace);
    ByteSink sink;
    write_json_trace(sink, build_explanation(puzzle.puzzle, trace, result.deterministic,
                                             random_grid(result.random, main_grid, trial_grid)));
    std::fwrite(sink.text.data(), 1, sink.text.size(), stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace sudoku

int main(int argc, char** argv) { return sudoku::run_program(argc, argv); }
