// What the page asks of the engine: one call takes the text that was typed, pasted or put in the
// address, reads it as `sudoku` reads its input, runs the schedule and answers in JSON for the
// page's script, which draws it.
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "console/matrix_input.h"
#include "console/schedule.h"
#include "web/string_io.h"

namespace {

// A grid as 81 digits, row-major, '0' for an empty cell.
std::string grid_digits(const Grid& grid) {
  std::string digits;
  for (const auto& row : grid) {
    for (const std::int32_t value : row) digits += static_cast<char>('0' + value);
  }
  return digits;
}

// The answer lives until the next call, so that the script can read it in place.
std::string answer;

}  // namespace

extern "C" {

// Reads `text` (UTF-8) as the initial matrix and runs the schedule on it. The answer is
// {"error": message} for a matrix that cannot be read, with the message `sudoku` gives, or
// the puzzle and both results as 81 digits each, the random one null when there is none.
EMSCRIPTEN_KEEPALIVE const char* page_run(const char* text) {
  CandidateCube main_cube;
  Grid main_grid;
  CandidateCube trial_cube;
  Grid trial_grid;
  StringSource source{std::string_view(text)};
  const MatrixReading reading = read_matrix(source, main_grid);
  nlohmann::json out;
  if (reading.fault != InputFault::kNone) {
    StringSink message;
    write_input_error(message, reading);
    std::string line = message.text();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    out["error"] = line;
  } else {
    out["puzzle"] = grid_digits(main_grid);
    Grid deterministic;
    RandomBoard random = RandomBoard::kNone;
    run_schedule(main_cube, main_grid, trial_cube, trial_grid, deterministic, random);
    out["deterministic"] = grid_digits(deterministic);
    const Grid* random_result = random_grid(random, main_grid, trial_grid);
    out["random"] = nullptr;
    if (random_result != nullptr) out["random"] = grid_digits(*random_result);
  }
  // Every text in the answer is valid UTF-8 (the reading quotes other bytes as \xNN); replacing
  // keeps a fault there from ever stopping the answer.
  answer = out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return answer.c_str();
}

}  // extern "C"
