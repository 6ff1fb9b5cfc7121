// The whole standard output of a run, from the transcription's schedule.
#include "reference/reference_output.h"

#include <sstream>

#include "console/print_grid.h"
#include "console/texts.h"
#include "reference/reference_schedule.h"
#include "tests/support/stream_io.h"

namespace reference {

std::string dialogue_output(const Grid& puzzle) {
  const ScheduleResult result = run_schedule(puzzle);
  std::ostringstream text;
  StreamSink out(text);
  write_line(out, kPromptText);
  write_line(out, "");
  print_result_block(out, kDeterministicHeading, result.deterministic);
  if (result.has_random) print_result_block(out, kRandomHeading, result.random);
  return text.str();
}

}  // namespace reference
