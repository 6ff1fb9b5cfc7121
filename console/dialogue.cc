// One whole run of the program.
#include "console/dialogue.h"

#include <string>

#include "console/io_values.h"
#include "console/matrix_input.h"
#include "console/message_template.h"
#include "console/print_grid.h"
#include "console/repeated_given.h"
#include "console/schedule.h"
#include "console/texts.h"
#include "io/error_words.h"

int report_output_failure(ByteSink& err, const ByteSink& out, TextLanguage language) {
  const bool english = language == TextLanguage::kEnglish;
  if (out.error() == 0) {
    write_line(err, english ? kEnglishOutputFailedText : kOutputFailedText);
  } else {
    const std::string reason = error_words(out.error(), io_language(language), kTextEncoding);
    TemplateFields fields;
    fields.text = reason;
    write_line(err,
               fill_template(english ? kEnglishOutputFailedMessage : kOutputFailedMessage, fields));
  }
  return kExitOutputFailed;
}

void write_arguments_note(ByteSink& err, TextLanguage language) {
  write_line(err, language == TextLanguage::kEnglish ? kEnglishArgumentsNote : kArgumentsNote);
}

int run_dialogue(ByteSource& in, ByteSink& out, ByteSink& err, CandidateCube& main_cube,
                 Grid& main_grid, CandidateCube& trial_cube, Grid& trial_grid) {
  if (!write_line(out, kPromptText)) return report_output_failure(err, out);

  const MatrixReading reading = read_matrix(in, main_grid);
  if (reading.fault != InputFault::kNone) {
    write_input_error(err, reading);
    return kExitBadInput;
  }
  // Givens that repeat a digit are still run as they are, as the schedule defines; the warning
  // only says why no random result may follow. The engine's check is the quick test, the scan
  // that names the repeat runs only when there is one.
  if (!is_consistent(main_grid))
    write_line(err, repeated_given_warning(find_repeated_given(main_grid)));

  const ScheduleResult result = run_schedule(main_cube, main_grid, trial_cube, trial_grid);
  write_line(out, "");
  print_result_block(out, kDeterministicHeading, result.deterministic);
  const Grid* random_result = random_grid(result.random, main_grid, trial_grid);
  if (random_result != nullptr) print_result_block(out, kRandomHeading, *random_result);
  if (!out.good()) return report_output_failure(err, out);
  return kExitSuccess;
}
