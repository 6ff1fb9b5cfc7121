// The trace written for a reader, and as JSON Lines.
#include "explain/explain_output.h"

#include <nlohmann/json.hpp>
#include <string>

#include "console/print_grid.h"
#include "console/texts.h"
#include "io/encoding.h"

namespace sudoku {

namespace {

constexpr char kHighlightOn[] = "\x1b[1;32m";  // bold green
constexpr char kHighlightOff[] = "\x1b[0m";
constexpr char kBoxRule[] = "---------+---------+---------";

constexpr PassKind kPasses[] = {PassKind::kDeterministic, PassKind::kLarger, PassKind::kSmaller};

// The grid with the sweep's new digits marked: three characters a cell, " 5 " or "[5]", " . "
// for an empty cell, and rules between the boxes.
void write_sweep_grid(ByteSink& out, const SweepTrace& sweep, bool colour) {
  bool placed[kUnitSize][kUnitSize] = {};
  for (int i = 0; i < sweep.placed_count; ++i)
    placed[sweep.placed[i].row][sweep.placed[i].column] = true;
  for (int r = 0; r < kUnitSize; ++r) {
    if (r == 3 || r == 6) write_line(out, kBoxRule);
    std::string line;
    for (int c = 0; c < kUnitSize; ++c) {
      if (c == 3 || c == 6) line += '|';
      const int value = sweep.grid[r][c];
      const char digit = value == 0 ? '.' : static_cast<char>('0' + value);
      if (!placed[r][c]) {
        line += {' ', digit, ' '};
      } else if (colour) {
        line += std::string(" ") + kHighlightOn + digit + kHighlightOff + " ";
      } else {
        line += {'[', digit, ']'};
      }
    }
    if (line.back() == ' ') line.pop_back();  // no space at the end of the line
    write_line(out, line);
  }
}

// The pencil marks: nine places a cell, digit d in place d, '.' where it is no candidate, and
// "---------" for a cell with none.
void write_candidate_grid(ByteSink& out, const SweepTrace& sweep) {
  for (int r = 0; r < kUnitSize; ++r) {
    if (r == 3 || r == 6) {
      write_line(out,
                 std::string(29, '-') + "+" + std::string(31, '-') + "+" + std::string(30, '-'));
    }
    std::string line;
    for (int c = 0; c < kUnitSize; ++c) {
      if (c == 3 || c == 6) line += " |";
      if (c != 0) line += ' ';
      const std::uint16_t mask = sweep.candidates[r][c];
      if (mask == 0) {
        line += "---------";
        continue;
      }
      for (int d = 0; d < kUnitSize; ++d)
        line += ((mask >> d) & 1U) != 0 ? static_cast<char>('1' + d) : '.';
    }
    write_line(out, line);
  }
}

std::string candidates_title(Language language, int sweep) {
  return language == Language::kChinese ? "第 " + std::to_string(sweep) + " 轮之后的候选数："
                                        : "candidates after sweep " + std::to_string(sweep) + ":";
}

bool was_dead(const SweepTrace* previous, CellPosition cell) {
  if (previous == nullptr) return false;
  for (int i = 0; i < previous->no_candidate_count; ++i) {
    if (previous->no_candidate[i].row == cell.row &&
        previous->no_candidate[i].column == cell.column) {
      return true;
    }
  }
  return false;
}

void write_pass(ByteSink& out, const PassTrace& pass, PassKind kind,
                const ExplainOptions& options) {
  const Language language = options.language;
  write_line(out, "== " + pass_title(language, kind) + " ==");
  for (int s = 0; s < pass.settled_after; ++s) {
    const SweepTrace& sweep = pass.sweeps[s];
    const SweepTrace* previous = s == 0 ? nullptr : &pass.sweeps[s - 1];
    write_line(out, removed_words(language, s + 1, sweep.removed));
    const bool chinese = language == Language::kChinese;
    const std::string legend = options.colour ? ""
                               : chinese      ? "（" + legend_words(language) + "）"
                                              : " (" + legend_words(language) + ")";
    const std::string colon = chinese ? "：" : ":";
    if (sweep.placed_count == 0) {
      write_line(out, nothing_placed_words(language, s + 1));
    } else {
      std::string title = after_sweep_words(language, s + 1);
      title += legend;
      title += colon;
      write_line(out, title);
      write_sweep_grid(out, sweep, options.colour);
    }
    // In the order the steps run, and cell by cell within a step.
    for (int step = 3; step <= 6; ++step) {
      for (int i = 0; i < sweep.placed_count; ++i) {
        if (static_cast<int>(sweep.placed[i].step) != step) continue;
        write_line(out, placement_words(language, s + 1, sweep.placed[i]));
      }
    }
    for (int i = 0; i < sweep.no_candidate_count; ++i) {
      if (!was_dead(previous, sweep.no_candidate[i])) {
        write_line(out, no_candidate_words(language, s + 1, sweep.no_candidate[i]));
      }
    }
    if (options.candidates) {
      write_line(out, candidates_title(language, s + 1));
      write_candidate_grid(out, sweep);
    }
    write_line(out, "");
  }
  write_line(out, settled_words(language, pass.settled_after));
}

const TrialOutcome* outcome_of(const ScheduleTrace& trace, PassKind kind) {
  switch (kind) {
    case PassKind::kLarger:
      return &trace.larger_outcome;
    case PassKind::kSmaller:
      return &trace.smaller_outcome;
    case PassKind::kDeterministic:
      break;
  }
  return nullptr;
}

void write_json_line(ByteSink& out, const nlohmann::ordered_json& object) {
  write_line(out, object.dump());
}

nlohmann::ordered_json cell_json(CellPosition cell) {
  return {{"row", cell.row + 1}, {"column", cell.column + 1}};
}

void write_json_pass(ByteSink& out, const PassTrace& pass, PassKind kind,
                     const TrialOutcome* outcome) {
  for (int s = 0; s < pass.settled_after; ++s) {
    const SweepTrace& sweep = pass.sweeps[s];
    nlohmann::ordered_json placed = nlohmann::ordered_json::array();
    for (int i = 0; i < sweep.placed_count; ++i) {
      const Placement& p = sweep.placed[i];
      placed.push_back({{"row", p.row + 1},
                        {"column", p.column + 1},
                        {"digit", int{p.digit}},
                        {"step", static_cast<int>(p.step)}});
    }
    nlohmann::ordered_json no_candidate = nlohmann::ordered_json::array();
    for (int i = 0; i < sweep.no_candidate_count; ++i)
      no_candidate.push_back(cell_json(sweep.no_candidate[i]));
    nlohmann::ordered_json candidates = nlohmann::ordered_json::array();
    for (const auto& row : sweep.candidates) {
      for (const std::uint16_t mask : row) {
        std::string digits;
        for (int d = 0; d < kUnitSize; ++d) {
          if (((mask >> d) & 1U) != 0) digits += static_cast<char>('1' + d);
        }
        candidates.push_back(digits);
      }
    }
    nlohmann::ordered_json object;
    object["pass"] = pass_name(kind);
    object["sweep"] = s + 1;
    object["grid"] = grid_digits(sweep.grid);
    object["placed"] = placed;
    object["removed"] = sweep.removed;
    object["no_candidate"] = no_candidate;
    object["candidates"] = candidates;
    write_json_line(out, object);
  }
  nlohmann::ordered_json settled;
  settled["pass"] = pass_name(kind);
  settled["settled_after"] = pass.settled_after;
  if (outcome != nullptr) settled["consistent"] = outcome->consistent;
  write_json_line(out, settled);
}

}  // namespace

void write_explanation(ByteSink& out, const ScheduleTrace& trace, const Grid& deterministic,
                       const Grid* random, const ExplainOptions& options) {
  const Language language = options.language;
  write_line(out, "");
  for (const PassKind kind : kPasses) {
    const PassTrace& pass = pass_of(trace, kind);
    if (!pass.ran) continue;
    write_pass(out, pass, kind, options);
    if (kind == PassKind::kDeterministic) {
      write_line(out, trial_words(language, trace.trial));
    } else {
      write_line(out, outcome_words(language, kind, trace.trial, *outcome_of(trace, kind)));
    }
    write_line(out, "");
  }
  // The blocks as sudoku-utf8 prints them, in every language.
  print_result_blocks(out, texts_for(TextEncoding::kUtf8, Language::kChinese), deterministic,
                      random);
}

void write_json_trace(ByteSink& out, const ScheduleTrace& trace, const Grid& deterministic,
                      const Grid* random) {
  for (const PassKind kind : kPasses) {
    const PassTrace& pass = pass_of(trace, kind);
    if (!pass.ran) continue;
    write_json_pass(out, pass, kind, outcome_of(trace, kind));
    if (kind != PassKind::kDeterministic) continue;
    nlohmann::ordered_json trial;
    if (trace.trial.found) {
      trial["trial"] = {{"row", trace.trial.row + 1},
                        {"column", trace.trial.column + 1},
                        {"candidates", {int{trace.trial.smaller}, int{trace.trial.larger}}},
                        {"holds", int{trace.trial.held}}};
    } else {
      trial["trial"] = nullptr;
    }
    write_json_line(out, trial);
  }
  nlohmann::ordered_json results;
  results["deterministic"] = grid_digits(deterministic);
  if (random != nullptr) {
    results["random"] = grid_digits(*random);
  } else {
    results["random"] = nullptr;
  }
  const char* random_pass = random_pass_name(trace.random);
  if (random_pass != nullptr) {
    results["random_pass"] = random_pass;
  } else {
    results["random_pass"] = nullptr;
  }
  write_json_line(out, results);
}

}  // namespace sudoku
