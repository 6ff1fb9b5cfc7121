// The whole standard output of a run, from the transcription's schedule.
#include "reference/reference_output.h"

#include "console/print_grid.h"
#include "console/texts.h"
#include "io/string_io.h"
#include "reference/reference_schedule.h"

namespace reference {

std::string dialogue_output(const Grid& puzzle) {
  const ScheduleResult result = run_schedule(puzzle);
  StringSink out;  // with no capacity, it never refuses
  write_line(out, kPromptText);
  write_line(out, "");
  print_result_block(out, kDeterministicHeading, result.deterministic);
  if (result.has_random) print_result_block(out, kRandomHeading, result.random);
  return out.text;
}

}  // namespace reference
