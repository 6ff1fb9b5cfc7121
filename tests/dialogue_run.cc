// Running the whole dialogue on strings, and the bytes a run is expected to write.
#include "tests/dialogue_run.h"

#include <iterator>
#include <sstream>

#include "console/dialogue.h"
#include "tests/support/stream_io.h"

int run_dialogue_with(ByteSource& in, ByteSink& out, ByteSink& err) {
  CandidateCube a;
  Grid b;
  CandidateCube c;
  Grid d;
  return run_dialogue(in, out, err, a, b, c, d);
}

DialogueRun run_dialogue_on(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  StreamSource source(in);
  StreamSink out_sink(out);
  StreamSink err_sink(err);
  DialogueRun run;
  run.status = run_dialogue_with(source, out_sink, err_sink);
  run.out = out.str();
  run.err = err.str();
  run.unread.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

// A printed grid looks just like the nine lines of input that matrix_input writes.
std::string grid_lines(const Grid& grid) { return matrix_input(grid); }

std::string expected_output(const Grid& deterministic, const Grid* random) {
  std::string text = kPrompt + "\n\n" + kDeterministic + "\n" + grid_lines(deterministic) + "\n";
  if (random != nullptr) text += kRandom + "\n" + grid_lines(*random) + "\n";
  return text;
}
