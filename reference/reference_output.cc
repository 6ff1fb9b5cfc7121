// The whole standard output of a run, from the transcription's schedule.
#include "reference/reference_output.h"

#include <string_view>

#include "console/byte_io.h"
#include "console/print_grid.h"
#include "console/texts.h"
#include "io/encoding.h"
#include "io/language.h"
#include "reference/reference_schedule.h"

namespace reference {
namespace {

// Keeps what the printing writes; a string never refuses.
class OutputText final : public ByteSink {
 public:
  bool write(std::string_view bytes) override {
    text.append(bytes);
    return true;
  }
  bool good() const override { return true; }
  int error() const override { return 0; }

  std::string text;
};

}  // namespace

std::string dialogue_output(const Grid& puzzle) {
  const ScheduleResult result = run_schedule(puzzle);
  OutputText out;
  const Texts& texts = texts_for(TextEncoding::kGbk, Language::kChinese);
  write_line(out, texts.prompt);
  write_line(out, "");
  print_result_blocks(out, texts, result.deterministic,
                      result.has_random ? &result.random : nullptr);
  return out.text;
}

}  // namespace reference
