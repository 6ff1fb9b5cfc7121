// The whole dialogue run on streams and strings, and the bytes a run is expected to write.
#include "tests/support/dialogue_run.h"

#include <iterator>
#include <sstream>

#include "console/dialogue.h"

namespace {

int byte_or_end(std::streambuf::int_type ch) {
  return std::char_traits<char>::eq_int_type(ch, std::char_traits<char>::eof())
             ? kEndOfInput
             : static_cast<unsigned char>(std::char_traits<char>::to_char_type(ch));
}

}  // namespace

int StreamSource::peek() {
  return buffer_ == nullptr ? kEndOfInput : byte_or_end(buffer_->sgetc());
}

int StreamSource::advance() {
  return buffer_ == nullptr ? kEndOfInput : byte_or_end(buffer_->snextc());
}

void StreamSource::give_back(std::size_t held) {
  for (; held > 0 && buffer_ != nullptr; --held) buffer_->sungetc();
}

bool StreamSink::write(std::string_view bytes) {
  if (!out_) return false;
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out_.flush();
  return static_cast<bool>(out_);
}

int run_dialogue_with(ByteSource& in, ByteSink& out, ByteSink& err, TextEncoding encoding) {
  CandidateCube main_cube;
  Grid main_grid;
  CandidateCube trial_cube;
  Grid trial_grid;
  return run_dialogue(in, out, err, encoding, main_cube, main_grid, trial_cube, trial_grid);
}

DialogueRun run_dialogue_on(const std::string& input, TextEncoding encoding) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  StreamSource source(in);
  StreamSink out_sink(out);
  StreamSink err_sink(err);
  DialogueRun run;
  run.status = run_dialogue_with(source, out_sink, err_sink, encoding);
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
