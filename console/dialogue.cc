// One whole run of the program, and the steps that sudoku-explain shares.
#include "console/dialogue.h"

#include <string>

#include "command_names.h"
#include "console/matrix_input.h"
#include "console/message_template.h"
#include "console/print_grid.h"
#include "console/repeated_given.h"
#include "console/schedule.h"
#include "console/texts.h"
#include "io/error_words.h"
#include "io/fd_io.h"
#include "io/string_io.h"
#include "io/utf16.h"

namespace sudoku {

int report_output_failure(ByteSink& err, const ByteSink& out, const Texts& texts) {
  if (write_error(out) == 0) {
    write_line(err, texts.output_failed_text);
  } else {
    const std::string reason = error_words(write_error(out), texts.language, texts.encoding);
    TemplateFields fields;
    fields.text = reason;
    write_line(err, fill_template(texts.output_failed_message, fields));
  }
  return kExitOutputFailed;
}

void write_arguments_note(ByteSink& err, const Texts& texts, std::string_view command,
                          std::string_view source_manual) {
  TemplateFields fields;
  fields.text = command;
  write_line(err, fill_template(texts.arguments_note, fields));
  if (!source_manual.empty()) {
    fields.text = source_manual;
    write_line(err, fill_template(texts.source_manual_note, fields));
  }
}

namespace {

// Whether the token a message quotes is all ASCII: then it is no UTF-8 character that the GBK
// program refused, whatever came before it.
bool is_ascii_text(std::string_view text) {
  for (const char ch : text) {
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  }
  return text.find("\\x") == std::string_view::npos;
}

// The message for a matrix that cannot be read, and the hint for input in another encoding.
void report_unread_matrix(ByteSink& err, const MatrixReading& reading, const Texts& texts,
                          bool looks_utf16, bool utf8_beyond_ascii) {
  write_input_error(err, reading, texts);
  if (looks_utf16) {
    write_line(err, texts.utf16_hint);
  } else if (texts.encoding == TextEncoding::kGbk && utf8_beyond_ascii &&
             !is_ascii_text(reading.found)) {
    TemplateFields fields;
    fields.text = SUDOKU_COMMAND;
    write_line(err, fill_template(texts.utf8_hint, fields));
  }
}

}  // namespace

template <typename Source>
bool read_initial_matrix(Source& in, ByteSink& err, const Texts& texts, Grid& grid) {
  // UTF-16 with a mark reads as the UTF-8 it stands for, in either program.
  Utf16Source<Source> source;
  source.in = &in;
  const TextEncoding read_as = is_utf16(source) ? TextEncoding::kUtf8 : texts.encoding;
  const MatrixReading reading = read_matrix(source, read_as, grid);
  if (reading.fault != InputFault::kNone) {
    report_unread_matrix(err, reading, texts, looks_utf16(source), utf8_beyond_ascii(source));
    return false;
  }
  // Givens that repeat a digit are still run as they are, as the schedule defines; the warning
  // only says why no random result may follow. The engine's check is the quick test, the scan
  // that names the repeat runs only when there is one.
  if (!is_consistent(grid)) {
    write_line(err, repeated_given_warning(grid, texts));
  }
  return true;
}

template <typename Source>
int run_dialogue(Source& in, ByteSink& out, ByteSink& err, const Texts& texts,
                 CandidateCube& main_cube, Grid& main_grid, CandidateCube& trial_cube,
                 Grid& trial_grid) {
  if (!write_line(out, texts.prompt)) return report_output_failure(err, out, texts);
  if (!read_initial_matrix(in, err, texts, main_grid)) return kExitBadInput;

  const ScheduleResult result = run_schedule(main_cube, main_grid, trial_cube, trial_grid);
  write_line(out, "");
  print_result_blocks(out, texts, result.deterministic,
                      random_grid(result.random, main_grid, trial_grid));
  if (!is_good(out)) return report_output_failure(err, out, texts);
  return kExitSuccess;
}

template int run_dialogue(FdSource&, ByteSink&, ByteSink&, const Texts&, CandidateCube&, Grid&,
                          CandidateCube&, Grid&);
template int run_dialogue(StringSource&, ByteSink&, ByteSink&, const Texts&, CandidateCube&, Grid&,
                          CandidateCube&, Grid&);
template bool read_initial_matrix(FdSource&, ByteSink&, const Texts&, Grid&);
template bool read_initial_matrix(StringSource&, ByteSink&, const Texts&, Grid&);

}  // namespace sudoku
