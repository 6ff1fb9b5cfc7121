// The whole standard output of a run, from the transcription's schedule.
#include "reference/reference_output.h"

#include <string_view>

#include "console/byte_io.h"
#include "console/print_grid.h"
#include "console/texts.h"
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
  write_line(out, kPromptText);
  write_line(out, "");
  print_result_block(out, kDeterministicHeading, result.deterministic);
  if (result.has_random) print_result_block(out, kRandomHeading, result.random);
  return out.text;
}

}  // namespace reference
