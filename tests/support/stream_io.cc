// Streams as byte source and sinks.
#include "tests/support/stream_io.h"

#include <string>

#include "console/dialogue.h"

namespace {

// Lets the dialogue run on standard streams. The source reads the stream's buffer directly, and
// its results become byte values or kEndOfInput here, while the sinks write through the stream and
// report its state.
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
  // snextc moves on first, so the result is the byte after the one consumed.
  return buffer_ == nullptr ? kEndOfInput : byte_or_end(buffer_->snextc());
}

void StreamSource::give_back(std::size_t held) {
  for (; held > 0 && buffer_ != nullptr; --held) buffer_->sungetc();
}

bool StreamSink::write(std::string_view bytes) {
  if (!out_) return false;
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushed before the state is read, so that a failed flush also makes this write return false.
  out_.flush();
  return static_cast<bool>(out_);
}

int run_dialogue(std::istream& in, std::ostream& out, std::ostream& err, CandidateCube& main_cube,
                 Grid& main_grid, CandidateCube& trial_cube, Grid& trial_grid) {
  StreamSource source(in);
  StreamSink out_sink(out);
  StreamSink err_sink(err);
  return run_dialogue(source, out_sink, err_sink, main_cube, main_grid, trial_cube, trial_grid);
}
