// One whole run of the program on the given streams.
#include "console/dialogue.h"

#include "console/matrix_input.h"
#include "console/print_grid.h"
#include "console/texts.h"
#include "console/trial_stage.h"

namespace {

int report_output_failure(std::ostream& err) {
  err << kOutputFailedText << std::endl;
  return kExitOutputFailed;
}

}  // namespace

int run_dialogue(std::istream& in, std::ostream& out, std::ostream& err, CandidateCube& main_cube,
                 Grid& main_grid, CandidateCube& trial_cube, Grid& trial_grid) {
  init_cube(main_cube);
  out << kPromptText << std::endl;
  if (!out) return report_output_failure(err);

  const MatrixReading reading = read_matrix(in, main_grid);
  if (reading.fault != InputFault::kNone) {
    write_input_error(err, reading);
    return kExitBadInput;
  }

  run_pass(main_cube, main_grid);
  out << std::endl;
  print_result_block(out, kDeterministicHeading, main_grid);

  run_trial_stage(out, main_cube, main_grid, trial_cube, trial_grid);
  if (!out) return report_output_failure(err);
  return kExitSuccess;
}
