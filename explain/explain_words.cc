// The trace of the schedule in words.
#include "explain/explain_words.h"

namespace sudoku {

namespace {

// Builds the sentences for a trace in Chinese or English and returns them without printing. Small
// helpers word a cell, a unit, a step or a tried board, and the exported functions join these into
// sentences, choosing the language in place, so a change to one language needs its match beside
// it. No state is shared, so calls may come in any order. Cells and unit indexes arrive 0-based
// and are worded from 1, while sweep and step numbers are used as given. The functions at the end
// give names and digits that don't depend on the language.
std::string n(int value) { return std::to_string(value); }

// Any language other than Chinese gets the English text.
bool zh(Language language) { return language == Language::kChinese; }

// "第 3 行第 7 列" / "row 3, column 7", from 0-based coordinates.
std::string cell_words(Language language, CellPosition cell) {
  if (zh(language)) return "第 " + n(cell.row + 1) + " 行第 " + n(cell.column + 1) + " 列";
  return "row " + n(cell.row + 1) + ", column " + n(cell.column + 1);
}

// The box is worded after the switch, so every path returns a string. Index 4 of a box gives "box
// 5".
std::string unit_words(Language language, RepeatUnit unit, int index) {
  switch (unit) {
    case RepeatUnit::kRow:
      return zh(language) ? "第 " + n(index + 1) + " 行" : "row " + n(index + 1);
    case RepeatUnit::kColumn:
      return zh(language) ? "第 " + n(index + 1) + " 列" : "column " + n(index + 1);
    case RepeatUnit::kBox:
      break;
  }
  return zh(language) ? "第 " + n(index + 1) + " 宫" : "box " + n(index + 1);
}

// A cell inside a unit that already names its row or its column.
std::string cell_in_unit_words(Language language, RepeatUnit unit, CellPosition cell) {
  // Only the coordinate that the unit leaves open is named: row 2, column 6 within its row becomes
  // "column 7". A box fixes neither coordinate, so the cell is given in full.
  switch (unit) {
    case RepeatUnit::kRow:
      return zh(language) ? "第 " + n(cell.column + 1) + " 列" : "column " + n(cell.column + 1);
    case RepeatUnit::kColumn:
      return zh(language) ? "第 " + n(cell.row + 1) + " 行" : "row " + n(cell.row + 1);
    case RepeatUnit::kBox:
      break;
  }
  return cell_words(language, cell);
}

// The prefix brings its own separator: the full-width Chinese colon needs no space after it, the
// English one does.
std::string sweep_step_words(Language language, int sweep, int step) {
  if (zh(language)) return "第 " + n(sweep) + " 轮第 " + n(step) + " 步：";
  return "sweep " + n(sweep) + ", step " + n(step) + ": ";
}

// The pass that tries a candidate, and the board it runs on.
std::string tried_words(Language language, PassKind pass, const TrialTrace& trial) {
  // The larger candidate belongs to the copy; any other pass is taken to be on the main board.
  const bool larger = pass == PassKind::kLarger;
  // Without a guess the candidates in the trace mean nothing and must not be worded, yet the pass
  // still has a board to name.
  if (!trial.found) {
    if (zh(language)) return larger ? "不作试填，副本" : "不作试填，原盘面";
    return larger ? "with nothing guessed, the copy" : "with nothing guessed, the main board";
  }
  const int digit = larger ? int{trial.larger} : int{trial.smaller};
  if (zh(language)) return "试填 " + n(digit) + " 之后，" + (larger ? "副本" : "原盘面");
  return "with " + n(digit) + " tried, the " + (larger ? "copy" : "main board");
}

}  // namespace

// The count of 10 is written out in these titles, as it is in settled_words, trial_words and
// outcome_words. A change to kSweepsPerPass must be carried into all of them by hand.
std::string pass_title(Language language, PassKind pass) {
  switch (pass) {
    case PassKind::kDeterministic:
      return zh(language) ? "确定性推理：原盘面上 10 轮"
                          : "deterministic pass: 10 sweeps on the main board";
    case PassKind::kLarger:
      return zh(language) ? "第一次试填：副本上填较大的候选数，再推 10 轮"
                          : "first trial: the larger candidate on a copy, then 10 sweeps";
    case PassKind::kSmaller:
      break;
  }
  return zh(language) ? "第二次试填：原盘面上填较小的候选数，再推 10 轮"
                      : "second trial: the smaller candidate on the main board, then 10 sweeps";
}

std::string after_sweep_words(Language language, int sweep) {
  return zh(language) ? "第 " + n(sweep) + " 轮之后" : "after sweep " + n(sweep);
}

std::string nothing_placed_words(Language language, int sweep) {
  return zh(language) ? "第 " + n(sweep) + " 轮没有填新的数字"
                      : "sweep " + n(sweep) + " placed no digit";
}

// Every case starts with the same sweep and step prefix and then gives the reason that fits the
// step: the cell's last candidate, or the only place in a row, column or box.
std::string placement_words(Language language, int sweep, const Placement& placement) {
  // The enumerators' values are the step numbers that readers see, so renumbering them would
  // change the text.
  const int step = static_cast<int>(placement.step);
  const CellPosition cell{placement.row, placement.column};
  const std::string digit = n(placement.digit);
  std::string words = sweep_step_words(language, sweep, step);
  switch (placement.step) {
    case PlacementStep::kSingleCandidate:
      if (zh(language)) return words + cell_words(language, cell) + "只剩一个候选数 " + digit;
      return words + cell_words(language, cell) + " has only one candidate, " + digit;
    case PlacementStep::kOnlyInRow:
      if (zh(language)) {
        return words + "第 " + n(cell.row + 1) + " 行只有第 " + n(cell.column + 1) + " 列能填 " +
               digit;
      }
      return words + "in row " + n(cell.row + 1) + ", only column " + n(cell.column + 1) +
             " can hold " + digit;
    case PlacementStep::kOnlyInColumn:
      if (zh(language)) {
        return words + "第 " + n(cell.column + 1) + " 列只有第 " + n(cell.row + 1) + " 行能填 " +
               digit;
      }
      return words + "in column " + n(cell.column + 1) + ", only row " + n(cell.row + 1) +
             " can hold " + digit;
    case PlacementStep::kOnlyInBox:
      break;
  }
  // Boxes are numbered row-major: row 4, column 7 gives (4 / 3) * 3 + 7 / 3 = 5, which is worded
  // as box 6.
  const int box = (cell.row / 3) * 3 + cell.column / 3;
  if (zh(language)) {
    return words + "第 " + n(box + 1) + " 宫只有" + cell_words(language, cell) + "能填 " + digit;
  }
  return words + "in box " + n(box + 1) + ", only " + cell_words(language, cell) + " can hold " +
         digit;
}

std::string removed_words(Language language, int sweep, int removed) {
  if (zh(language)) return "第 " + n(sweep) + " 轮：第 1、2 步排除了 " + n(removed) + " 个候选数";
  // Only a count of exactly 1 takes the singular, so 0 reads "0 candidates".
  return "sweep " + n(sweep) + ": steps 1 and 2 removed " + n(removed) +
         (removed == 1 ? " candidate" : " candidates");
}

std::string no_candidate_words(Language language, int sweep, CellPosition cell) {
  if (zh(language))
    return "第 " + n(sweep) + " 轮之后" + cell_words(language, cell) + "没有候选数了";
  return "after sweep " + n(sweep) + ", " + cell_words(language, cell) + " has no candidate left";
}

// The two ends of the range need their own words: 0 means that even the first sweep changed
// nothing, and any value between them names the last sweep that did.
std::string settled_words(Language language, int settled_after) {
  if (settled_after == 0) {
    return zh(language) ? "第 1 轮就没有改变盘面，以后各轮也不会改变"
                        : "sweep 1 changes nothing, and neither does any later sweep";
  }
  // The last sweep still made a change, so the text may not claim that the board has come to rest.
  if (settled_after == kSweepsPerPass) {
    return zh(language) ? "第 10 轮仍有改变，这一趟到此为止"
                        : "sweep 10 still changed the board; the pass ends there";
  }
  if (zh(language)) return "第 " + n(settled_after) + " 轮之后盘面不再变化";
  return "after sweep " + n(settled_after) + " the board no longer changes";
}

std::string trial_words(Language language, const TrialTrace& trial) {
  // Must come first, because the cell and its candidates below have meaning only when a guess was
  // found.
  if (!trial.found) {
    return zh(language) ? "试填：没有只剩两个候选数的格子，不作试填；副本照样再推 10 轮"
                        : "guess: no cell has exactly two candidates, so nothing is guessed; the "
                          "copy still runs its 10 sweeps";
  }
  const CellPosition cell{trial.row, trial.column};
  std::string words;
  if (zh(language)) {
    words = "试填：" + cell_words(language, cell) + "是第一个只剩两个候选数（" + n(trial.smaller) +
            " 和 " + n(trial.larger) + "）的格子；先在副本上填较大的 " + n(trial.larger) +
            "，不行再在原盘面上填较小的 " + n(trial.smaller);
    // A non-zero `held` needs explaining: the cell already has a digit but still counts as having
    // two candidates.
    if (trial.held != 0) {
      words += "（最后一轮已在这一格填了 " + n(trial.held) + "，但它的候选数要到下一轮才更新）";
    }
    return words;
  }
  words = "guess: " + cell_words(language, cell) +
          " is the first cell with exactly two candidates, " + n(trial.smaller) + " and " +
          n(trial.larger) + "; the larger, " + n(trial.larger) +
          ", is tried on a copy of the board, and if that fails the smaller, " + n(trial.smaller) +
          ", on the main board";
  if (trial.held != 0) {
    words += " (the last sweep already placed " + n(trial.held) +
             " there, but its candidates are brought up to date only by the next sweep)";
  }
  return words;
}

// Joins the board that was tried, what was found on it and what happens next. The next step
// depends on the pass and, after the larger trial, on whether there was a guess.
std::string outcome_words(Language language, PassKind pass, const TrialTrace& trial,
                          const TrialOutcome& outcome) {
  const std::string subject = tried_words(language, pass, trial);
  const bool larger = pass == PassKind::kLarger;
  if (outcome.consistent) {
    if (zh(language)) return subject + "没有重复的数字：它的盘面就是随机性结果";
    return subject + " holds no repeated digit: its grid is the random result";
  }
  // The repeat is read only past the consistent return. It is one example with two cells, and the
  // board may hold more repeats than the sentence names.
  const RepeatedDigit& repeat = outcome.repeat;
  const std::string unit = unit_words(language, repeat.unit, repeat.index);
  const std::string first = cell_in_unit_words(language, repeat.unit, repeat.first);
  const std::string second = cell_in_unit_words(language, repeat.unit, repeat.second);
  std::string words;
  if (zh(language)) {
    words =
        subject + "的" + unit + "有两个 " + n(repeat.digit) + "（" + first + "和" + second + "）";
    // A failed first trial always leads to the main board, but without a guess there is no smaller
    // candidate to speak of. A failed second trial leaves nothing more to try.
    if (larger) {
      words += trial.found ? "：改在原盘面上填较小的候选数" : "：原盘面照样再推 10 轮";
    } else {
      words += "：两次试填都有重复的数字，没有随机性结果";
    }
    return words;
  }
  words = subject + " holds " + n(repeat.digit) + " twice in " + unit + " (" + first + " and " +
          second + ")";
  if (larger) {
    words += trial.found ? ": the smaller candidate is tried on the main board"
                         : ": the main board still runs its 10 sweeps";
  } else {
    words += ": both trials repeat a digit, so there is no random result";
  }
  return words;
}

std::string legend_words(Language language) {
  return zh(language) ? "[ ] 里是这一轮新填的数字，. 是空格"
                      : "[ ] marks the digits this sweep placed, . an empty cell";
}

// These strings are part of the JSON format, so changing one changes what programs read. They are
// literals, so callers may keep the pointer.
const char* pass_name(PassKind pass) {
  switch (pass) {
    case PassKind::kLarger:
      return "larger";
    case PassKind::kSmaller:
      return "smaller";
    case PassKind::kDeterministic:
      break;
  }
  return "deterministic";
}

// The trial board is the copy that took the larger candidate, and the main board took the smaller
// one. Callers must test for nullptr before making a string of the result.
const char* random_pass_name(RandomBoard random) {
  switch (random) {
    case RandomBoard::kTrial:
      return pass_name(PassKind::kLarger);
    case RandomBoard::kMain:
      return pass_name(PassKind::kSmaller);
    case RandomBoard::kNone:
      break;
  }
  return nullptr;
}

// Each value must be from 0 to 9 to become one character, which keeps cell (r, c) at position r *
// 9 + c.
std::string grid_digits(const Grid& grid) {
  std::string digits;
  for (const auto& row : grid) {
    for (const std::int32_t value : row) digits += static_cast<char>('0' + value);
  }
  return digits;
}

}  // namespace sudoku
