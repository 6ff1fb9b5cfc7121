// The whole standard output of a run, from the transcription's schedule.
#include "reference/reference_output.h"

#include "console/print_grid.h"
#include "console/texts.h"
#include "io/encoding.h"
#include "io/language.h"
#include "io/string_io.h"
#include "reference/reference_schedule.h"

namespace sudoku::reference {

std::string dialogue_output(const Grid& puzzle) {
  const ScheduleResult result = run_schedule(puzzle);
  ByteSink out;  // with no capacity, it never refuses
  const Texts& texts = texts_for(TextEncoding::kGbk, Language::kChinese);
  write_line(out, texts.prompt);
  write_line(out, "");
  print_result_blocks(out, texts, result.deterministic,
                      result.has_random ? &result.random : nullptr);
  return out.text;
}

}  // namespace sudoku::reference
