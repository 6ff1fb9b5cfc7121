// The explanation's sentences.
#include "explain/note_words.h"

#include <cstddef>

namespace sudoku {

namespace {

std::string n(int value) { return std::to_string(value); }

bool zh(Language language) { return language == Language::kChinese; }

std::string cell_words(Language language, CellPosition cell) {
  if (zh(language)) return "第 " + n(cell.row + 1) + " 行第 " + n(cell.column + 1) + " 列";
  return "row " + n(cell.row + 1) + ", column " + n(cell.column + 1);
}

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
std::string cell_in_unit(Language language, RepeatUnit unit, CellPosition cell) {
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

// "A, B and C" / "A、B 和 C".
std::string listed(Language language, const std::vector<std::string>& items) {
  std::string words;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i != 0) {
      const bool last = i + 1 == items.size();
      if (zh(language)) {
        words += last ? "和" : "、";
      } else {
        words += last ? (items.size() > 2 ? "; and " : " and ") : (items.size() > 2 ? "; " : ", ");
      }
    }
    words += items[i];
  }
  return words;
}

std::string times_words(Language language, std::size_t count) {
  if (zh(language)) return count == 2 ? "两" : n(static_cast<int>(count));
  if (count == 2) return "twice";
  if (count == 3) return "three times";
  return n(static_cast<int>(count)) + " times";
}

std::string repeat_body(Language language, const UnitRepeat& repeat) {
  std::vector<std::string> cells;
  cells.reserve(repeat.cells.size());
  for (const CellPosition cell : repeat.cells)
    cells.push_back(cell_in_unit(language, repeat.unit, cell));
  const std::string unit = unit_words(language, repeat.unit, repeat.index);
  if (zh(language)) {
    return unit + "有" + times_words(language, repeat.cells.size()) + "个 " + n(repeat.digit) +
           "（" + listed(language, cells) + "）";
  }
  return unit + " holds " + n(repeat.digit) + " " + times_words(language, repeat.cells.size()) +
         " (" + listed(language, cells) + ")";
}

// A cell as sudoku players write it in short: r3c7 for row 3, column 7.
std::string short_cell(CellPosition cell) {
  return "r" + n(cell.row + 1) + "c" + n(cell.column + 1);
}

std::string join(const std::vector<std::string>& items, const char* between) {
  std::string words;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i != 0) words += between;
    words += items[i];
  }
  return words;
}

std::string sweep_prefix(Language language, int sweep) {
  return zh(language) ? "第 " + n(sweep) + " 轮" : "Sweep " + n(sweep);
}

std::string after_sweep(Language language, int sweep) {
  return zh(language) ? "第 " + n(sweep) + " 轮之后，" : "After sweep " + n(sweep) + ", ";
}

}  // namespace

std::string schedule_summary(Language language) {
  if (zh(language)) {
    return "求解的步骤：先在盘面上推 10 轮。每一轮里，第 1、2 步按已填的数字排除候选数；"
           "第 3 到 6 步填入这时已确定的数字：第 3 步填只剩一个候选数的格子（唯一余数），"
           "第 4、5、6 步填在一行、一列或一宫里只有一个位置的数字（行摒除、列摒除、宫摒除）。"
           "第 3 到 6 步读的都是第 1、2 步留下的候选数，所以一轮里新填的数字要到下一轮才从"
           "同行、同列、同宫的候选数里排除。10 轮之后试填一次：在第一个只剩两个候选数的格子上，"
           "先在副本上填较大的，有重复的数字再在原盘面上填较小的，各再推 10 轮；"
           "试填的结果只检查有没有重复的数字。";
  }
  return "How the schedule works: it runs 10 sweeps over the board. In each sweep, steps 1 "
         "and 2 strike out the candidates that the placed digits rule out; then steps 3 to 6 "
         "place what is forced: step 3 a cell's only candidate (a naked single), steps 4, 5 and "
         "6 a digit's only place in a row, a column or a box (a hidden single). Steps 3 to 6 all "
         "read the candidates as steps 1 and 2 left them, so a digit placed in a sweep is struck "
         "from its row, column and box only by the next sweep. After the 10 sweeps comes one "
         "guess, at the first cell with exactly two candidates: the larger on a copy of the "
         "board, and if that ends with a repeated digit, the smaller on the main board, each "
         "followed by 10 more sweeps. A guess is checked only for repeated digits.";
}

std::string technique_name(Language language, PlacementStep step) {
  switch (step) {
    case PlacementStep::kSingleCandidate:
      return zh(language) ? "唯一余数" : "naked single";
    case PlacementStep::kOnlyInRow:
      return zh(language) ? "行摒除" : "hidden single in a row";
    case PlacementStep::kOnlyInColumn:
      return zh(language) ? "列摒除" : "hidden single in a column";
    case PlacementStep::kOnlyInBox:
      break;
  }
  return zh(language) ? "宫摒除" : "hidden single in a box";
}

const char* technique_id(PlacementStep step) {
  switch (step) {
    case PlacementStep::kSingleCandidate:
      return "naked single";
    case PlacementStep::kOnlyInRow:
      return "hidden single in a row";
    case PlacementStep::kOnlyInColumn:
      return "hidden single in a column";
    case PlacementStep::kOnlyInBox:
      break;
  }
  return "hidden single in a box";
}

std::string struck_out_sentence(Language language, int sweep, int removed) {
  if (zh(language)) {
    return sweep_prefix(language, sweep) + "第 1、2 步：排除了 " + n(removed) + " 个候选数。";
  }
  return sweep_prefix(language, sweep) +
         ", steps 1 and 2: " + (removed == 0 ? std::string("no candidate") : n(removed)) +
         (removed == 1   ? " candidate"
          : removed == 0 ? ""
                         : " candidates") +
         " struck out.";
}

std::string placement_sentence(Language language, int sweep, const Placement& placement) {
  const int step = static_cast<int>(placement.step);
  const CellPosition cell{placement.row, placement.column};
  const std::string digit = n(placement.digit);
  const std::string technique = technique_name(language, placement.step);
  const int box = (cell.row / 3) * 3 + cell.column / 3;
  if (zh(language)) {
    std::string words =
        sweep_prefix(language, sweep) + "，" + technique + "（第 " + n(step) + " 步）：";
    switch (placement.step) {
      case PlacementStep::kSingleCandidate:
        return words + cell_words(language, cell) + "只剩一个候选数 " + digit + "。";
      case PlacementStep::kOnlyInRow:
        return words + "第 " + n(cell.row + 1) + " 行只有第 " + n(cell.column + 1) + " 列能填 " +
               digit + "。";
      case PlacementStep::kOnlyInColumn:
        return words + "第 " + n(cell.column + 1) + " 列只有第 " + n(cell.row + 1) + " 行能填 " +
               digit + "。";
      case PlacementStep::kOnlyInBox:
        break;
    }
    return words + "第 " + n(box + 1) + " 宫只有" + cell_words(language, cell) + "能填 " + digit +
           "。";
  }
  std::string words =
      sweep_prefix(language, sweep) + ", " + technique + " (step " + n(step) + "): ";
  switch (placement.step) {
    case PlacementStep::kSingleCandidate:
      return words + cell_words(language, cell) + " has only one candidate, " + digit + ".";
    case PlacementStep::kOnlyInRow:
      return words + "in row " + n(cell.row + 1) + ", only column " + n(cell.column + 1) +
             " can hold " + digit + ".";
    case PlacementStep::kOnlyInColumn:
      return words + "in column " + n(cell.column + 1) + ", only row " + n(cell.row + 1) +
             " can hold " + digit + ".";
    case PlacementStep::kOnlyInBox:
      break;
  }
  return words + "in box " + n(box + 1) + ", only " + cell_words(language, cell) + " can hold " +
         digit + ".";
}

const char* write_kind_name(WriteKind kind) {
  switch (kind) {
    case WriteKind::kNew:
      return "new";
    case WriteKind::kAgain:
      return "again";
    case WriteKind::kOver:
      break;
  }
  return "over";
}

std::string exclusions_sentence(Language language, const Placement& placement,
                                const std::vector<Exclusion>& because) {
  if (because.empty()) return {};
  std::vector<std::string> items;
  items.reserve(because.size());
  const bool naked = placement.step == PlacementStep::kSingleCandidate;
  for (const Exclusion& e : because) {
    const std::string what = naked ? n(e.digit) : short_cell(e.cell);
    if (!e.by_present) {
      items.push_back(what + (zh(language)
                                  ? (naked ? " 被一个后来改写的数字排除" : " 看到的数字后来被改写")
                                  : " by a digit since written over"));
    } else {
      items.push_back(what + (zh(language) ? (naked ? " 在 " : " 看到 ") + short_cell(e.by)
                                           : " by " + short_cell(e.by)));
    }
  }
  const std::string list = zh(language) ? join(items, "、") : join(items, ", ");
  if (naked) {
    return zh(language) ? "其余的数字都已在同行、同列或同宫里：" + list + "。"
                        : "Its row, column and box hold the other digits: " + list + ".";
  }
  const RepeatUnit unit = placement.step == PlacementStep::kOnlyInRow      ? RepeatUnit::kRow
                          : placement.step == PlacementStep::kOnlyInColumn ? RepeatUnit::kColumn
                                                                           : RepeatUnit::kBox;
  const int index = unit == RepeatUnit::kRow      ? placement.row
                    : unit == RepeatUnit::kColumn ? placement.column
                                                  : (placement.row / 3) * 3 + placement.column / 3;
  const std::string digit = n(placement.digit);
  if (zh(language)) {
    return unit_words(language, unit, index) + "其余的空格都看得到一个 " + digit + "：" + list +
           "。";
  }
  return "The other empty cells of " + unit_words(language, unit, index) + " each see a " + digit +
         ": " + list + ".";
}

std::string forced_again_sentence(Language language, int sweep, const CellWrite& write,
                                  int earlier_step) {
  const auto step = static_cast<PlacementStep>(write.step);
  const RepeatUnit unit = step == PlacementStep::kOnlyInRow      ? RepeatUnit::kRow
                          : step == PlacementStep::kOnlyInColumn ? RepeatUnit::kColumn
                                                                 : RepeatUnit::kBox;
  const int index = unit == RepeatUnit::kRow ? write.cell.row
                    : unit == RepeatUnit::kColumn
                        ? write.cell.column
                        : (write.cell.row / 3) * 3 + write.cell.column / 3;
  const std::string where = unit_words(language, unit, index);
  const std::string digit = n(write.digit);
  if (zh(language)) {
    return sweep_prefix(language, sweep) + "，" + technique_name(language, step) + "（第 " +
           n(write.step) + " 步）：" + where + "也确定了第 " + n(earlier_step) + " 步在" +
           cell_words(language, write.cell) + "填的 " + digit + "。";
  }
  return sweep_prefix(language, sweep) + ", " + technique_name(language, step) + " (step " +
         n(write.step) + "): " + where + " also forces the " + digit + " that step " +
         n(earlier_step) + " placed at " + cell_words(language, write.cell) + ".";
}

std::string overwrite_sentence(Language language, int sweep, const std::vector<CellWrite>& writes) {
  std::vector<std::string> items;
  items.reserve(writes.size());
  for (const CellWrite& write : writes) {
    items.push_back(zh(language) ? n(write.digit) + "（第 " + n(write.step) + " 步）"
                                 : n(write.digit) + " by step " + n(write.step));
  }
  const CellWrite& last = writes.back();
  if (zh(language)) {
    return sweep_prefix(language, sweep) + "里" + cell_words(language, last.cell) +
           "被写了不止一次：" + listed(language, items) + "；后写的盖过先写的，留下的是 " +
           n(last.digit) + "。";
  }
  std::string words;
  for (std::size_t i = 0; i < items.size(); ++i) words += (i == 0 ? "" : ", then ") + items[i];
  return sweep_prefix(language, sweep) + " wrote " + cell_words(language, last.cell) +
         " more than once: " + words + "; each write overrides the one before, and " +
         n(last.digit) + " stands.";
}

std::string repeat_sentence(Language language, int sweep, const UnitRepeat& repeat, bool why) {
  std::string words = after_sweep(language, sweep) + repeat_body(language, repeat);
  if (zh(language)) {
    words += "。";
    if (why) {
      words +=
          "第 3 到 6 步读的是同一份候选数，彼此看不到这一轮新填的数字，"
          "所以一轮里可能在同一行、列或宫填两次同一个数字。";
    }
    return words;
  }
  words += ".";
  if (why) {
    words +=
        " Steps 3 to 6 read the same candidates and do not see the digits placed in the "
        "same sweep, so one sweep can place a digit twice in one unit.";
  }
  return words;
}

std::string grid_repeat_sentence(Language language, const UnitRepeat& repeat) {
  std::string words = repeat_body(language, repeat);
  if (zh(language)) return words + "。";
  words[0] = static_cast<char>(words[0] - 'a' + 'A');
  return words + ".";
}

std::string no_candidate_sentence(Language language, int sweep, CellPosition cell) {
  if (zh(language))
    return after_sweep(language, sweep) + cell_words(language, cell) + "没有候选数了。";
  return after_sweep(language, sweep) + cell_words(language, cell) + " has no candidate left.";
}

std::string cleared_by_sentence(Language language, int digit, CellPosition by) {
  if (zh(language)) {
    return "同行、同列或同宫里排在它后面的 " + short_cell(by) + " 也有 " + n(digit) +
           "，在这一格恢复自己的候选数之后又把它删去了。";
  }
  return "Its " + n(digit) + " stands at " + short_cell(by) +
         " too, a later cell of its row, column or box, which struck it after this cell "
         "restored it.";
}

std::string stale_guess_sentence(Language language, int digit, CellPosition by) {
  if (zh(language)) {
    return n(digit) + " 还在这一格的候选数里，只是因为候选数还没更新：" + short_cell(by) +
           " 在最后一轮填了 " + n(digit) + "，要到下一轮才会把它删去。";
  }
  return n(digit) +
         " is still listed there only because the candidates are out of date: " + short_cell(by) +
         " got " + n(digit) +
         " in the last sweep, and only the next sweep would "
         "strike it.";
}

std::string stale_sentence(Language language, int sweep, int count, bool why) {
  if (zh(language)) {
    std::string words = after_sweep(language, sweep) + "有 " + n(count) +
                        " 个候选数已被同行、同列或同宫新填的数字排除。";
    if (why) words += "第 3 到 6 步读的是第 1、2 步留下的候选数，所以要到下一轮才把它们删去。";
    return words;
  }
  std::string words =
      after_sweep(language, sweep) + n(count) + (count == 1 ? " candidate is" : " candidates are") +
      " stale: a digit placed in this sweep rules " + (count == 1 ? "it" : "them") + " out.";
  if (why) {
    words +=
        " Steps 3 to 6 read the candidates as steps 1 and 2 left them, so only the next "
        "sweep strikes them out.";
  }
  return words;
}

std::string nothing_placed_sentence(Language language, int sweep) {
  return zh(language) ? "第 " + n(sweep) + " 轮没有填新的数字。"
                      : "Sweep " + n(sweep) + " placed no digit.";
}

std::string pass_heading(Language language, PassKind pass) {
  switch (pass) {
    case PassKind::kDeterministic:
      return zh(language) ? "确定性推理：原盘面上 10 轮"
                          : "Deterministic pass: 10 sweeps on the main board";
    case PassKind::kLarger:
      return zh(language) ? "第一次试填：副本上填较大的候选数，再推 10 轮"
                          : "First trial: the larger candidate on a copy, then 10 sweeps";
    case PassKind::kSmaller:
      break;
  }
  return zh(language) ? "第二次试填：原盘面上填较小的候选数，再推 10 轮"
                      : "Second trial: the smaller candidate on the main board, then 10 sweeps";
}

std::string settled_sentence(Language language, int settled_after) {
  if (settled_after == 0) {
    return zh(language) ? "第 1 轮就没有改变盘面，以后各轮也不会改变。"
                        : "Sweep 1 changes nothing, and neither does any later sweep.";
  }
  if (settled_after == kSweepsPerPass) {
    return zh(language) ? "第 10 轮仍有改变，这一遍推理到此为止。"
                        : "Sweep 10 still changed the board; the pass ends there.";
  }
  if (zh(language)) return "第 " + n(settled_after) + " 轮之后盘面不再变化。";
  return "After sweep " + n(settled_after) + " the board no longer changes.";
}

std::string trial_sentence(Language language, const TrialTrace& trial) {
  if (!trial.found) {
    return zh(language) ? "试填：没有只剩两个候选数的格子，所以不作试填。副本照样再推 10 轮。"
                        : "Guess: no cell has exactly two candidates, so nothing is guessed. The "
                          "copy of the board still runs its 10 sweeps.";
  }
  const CellPosition cell{trial.row, trial.column};
  if (zh(language)) {
    std::string words = "试填：" + cell_words(language, cell) + "是第一个只剩两个候选数（" +
                        n(trial.smaller) + " 和 " + n(trial.larger) +
                        "）的格子。先在副本上填较大的 " + n(trial.larger) +
                        "；如果出现重复的数字，再在原盘面上填较小的 " + n(trial.smaller) + "。";
    if (trial.held != 0) {
      words += "最后一轮已在这一格填了 " + n(trial.held) + "，但它的候选数要到下一轮才更新。";
    }
    return words;
  }
  std::string words = "Guess: " + cell_words(language, cell) +
                      " is the first cell with exactly two candidates, " + n(trial.smaller) +
                      " and " + n(trial.larger) + ". The larger, " + n(trial.larger) +
                      ", is tried on a copy of the board; if that ends with a repeated digit, "
                      "the smaller, " +
                      n(trial.smaller) + ", is tried on the main board.";
  if (trial.held != 0) {
    words += " The last sweep already placed " + n(trial.held) +
             " there, but its candidates are brought up to date only by the next sweep.";
  }
  return words;
}

std::string outcome_sentence(Language language, PassKind pass, const TrialTrace& trial,
                             bool consistent) {
  const bool larger = pass == PassKind::kLarger;
  const int digit = larger ? int{trial.larger} : int{trial.smaller};
  if (zh(language)) {
    std::string subject = trial.found ? "试填 " + n(digit) + " 之后，" : "没有试填，";
    subject += larger ? "副本" : "原盘面";
    if (consistent) return subject + "没有重复的数字：它的盘面就是随机性结果。";
    if (larger) {
      return subject + "有重复的数字，" +
             (trial.found ? "所以改在原盘面上填较小的候选数。" : "所以原盘面照样再推 10 轮。");
    }
    return subject + "也有重复的数字，" +
           (trial.found ? "两个候选数都导致重复的数字，所以没有随机性结果。"
                        : "所以没有随机性结果。");
  }
  std::string subject =
      trial.found ? "With " + n(digit) + " tried, the " : "With nothing guessed, the ";
  subject += larger ? "copy" : "main board";
  if (consistent) return subject + " holds no repeated digit: its grid is the random result.";
  if (larger) {
    return subject + " holds a repeated digit, so " +
           (trial.found ? "the smaller candidate is tried on the main board."
                        : "the main board runs its 10 sweeps as well.");
  }
  return subject + " holds a repeated digit too" +
         (trial.found ? ": both candidates led to a repeated digit, so there is no random result."
                      : ", so there is no random result.");
}

std::string puzzle_sentence(Language language, int givens) {
  if (zh(language)) return "初始矩阵，" + n(givens) + " 个已知数：";
  return "The puzzle, with " + n(givens) + (givens == 1 ? " given:" : " givens:");
}

std::string grid_legend(Language language) {
  if (zh(language)) {
    return "盘面图里：5 是已知数，5' 是之前各轮填的数字，[5] 是这一轮新填的，<5> 是试填的数字，"
           "!5! 是在同一行、列或宫里重复的数字，. 是空格。";
  }
  return "In the grids: 5 is a given, 5' a digit an earlier sweep placed, [5] a digit this sweep "
         "placed, <5> the guessed digit, !5! a digit that stands twice in a row, column or box, "
         "and . an empty cell.";
}

std::string candidates_legend(Language language) {
  if (zh(language)) {
    return "候选数图里每个空格占三行三列，数字 1 在左上、9 在右下；. 表示不是候选数，"
           "x 表示已被新填数字排除、下一轮才删去的候选数；已填数字的格子照盘面图显示它的数字。";
  }
  return "In the pencil marks each empty cell is a block of three by three, digit 1 at the top "
         "left to 9 at the bottom right; . is no candidate, x a stale candidate that a newly "
         "placed digit rules out and the next sweep strikes; a cell that holds a digit shows it "
         "as the grid does.";
}

std::string sweep_grid_heading(Language language, int sweep) {
  return zh(language) ? "第 " + n(sweep) + " 轮之后的盘面："
                      : "The grid after sweep " + n(sweep) + ":";
}

std::string candidates_heading(Language language, int sweep) {
  return zh(language) ? "第 " + n(sweep) + " 轮之后的候选数："
                      : "Candidates after sweep " + n(sweep) + ":";
}

const char* verdict_name(Verdict verdict) {
  switch (verdict) {
    case Verdict::kSolved:
      return "solved";
    case Verdict::kPartial:
      return "partial";
    case Verdict::kBroken:
      break;
  }
  return "broken";
}

std::string result_state_sentence(Language language, bool random, Verdict verdict, int empty) {
  if (zh(language)) {
    const std::string which = random ? "随机性结果" : "确定性结果";
    switch (verdict) {
      case Verdict::kSolved:
        return which + "已解出：每一格都有数字，没有重复的数字。";
      case Verdict::kPartial:
        return which + "未完成：还有 " + n(empty) + " 个空格，所以这个盘面不是解。";
      case Verdict::kBroken:
        break;
    }
    return which + "有冲突：有数字在同一行、列或宫里重复" +
           (empty == 0 ? std::string() : "，还有 " + n(empty) + " 个空格") +
           "，所以这个盘面不是解。";
  }
  const std::string which = random ? "The random result" : "The deterministic result";
  const std::string cells = n(empty) + (empty == 1 ? " cell" : " cells") + " still empty";
  switch (verdict) {
    case Verdict::kSolved:
      return which + " is solved: every cell holds a digit, and no digit repeats.";
    case Verdict::kPartial:
      return which + " is partial: it has " + cells + ", so this grid is not a solution.";
    case Verdict::kBroken:
      break;
  }
  return which + " is broken: a digit repeats in a row, column or box" +
         (empty == 0 ? std::string() : ", and it has " + cells) +
         ", so this grid is not a solution.";
}

std::string random_basis_sentence(Language language, const TrialTrace& trial, int guess_digit,
                                  bool has_random) {
  if (!has_random) {
    return zh(language) ? "没有随机性结果：两次推理都出现了重复的数字。"
                        : "There is no random result: both passes ended with a repeated digit.";
  }
  if (guess_digit == 0) {
    return zh(language) ? "随机性结果没有经过试填，它的盘面只检查了有没有重复的数字。"
                        : "The random result rests on no guess, as nothing was guessed; its grid "
                          "was checked only for repeated digits.";
  }
  const CellPosition cell{trial.row, trial.column};
  if (zh(language)) {
    return "随机性结果建立在试填上：" + cell_words(language, cell) + "填 " + n(guess_digit) +
           "，它只检查了有没有重复的数字。";
  }
  return "The random result rests on a guess, " + n(guess_digit) + " at " +
         cell_words(language, cell) + ", which was checked only for repeated digits.";
}

std::string solver_sentence(Language language, const SolutionCount& count) {
  if (count.cut_short) {
    if (zh(language)) {
      return "完整的搜索（不属于固定步骤）试了 " + std::to_string(count.nodes) +
             " 个数字后到了上限，没有做完：到那时找到 " + n(count.count) + " 个解。";
    }
    return "A complete search, which the schedule does not make, reached its bound of " +
           std::to_string(count.nodes) + " digits tried before it was done; by then it had found " +
           (count.count == 0 ? std::string("no solution.")
                             : n(count.count) + (count.count == 1 ? " solution." : " solutions."));
  }
  if (zh(language)) {
    const char* found = count.count == 0   ? "这个数独没有解。"
                        : count.count == 1 ? "这个数独恰好有一个解。"
                                           : "这个数独有不止一个解。";
    return std::string("完整的搜索（不属于固定步骤）表明：") + found;
  }
  const char* found = count.count == 0   ? "no solution."
                      : count.count == 1 ? "exactly one solution."
                                         : "two or more solutions.";
  return std::string(
             "A complete search, which the schedule does not make, finds that the puzzle "
             "has ") +
         found;
}

std::string guess_verdict_sentence(Language language, const TrialTrace& trial, int guess_digit,
                                   int solution_digit) {
  const CellPosition cell{trial.row, trial.column};
  if (zh(language)) {
    const std::string guess = "试填在" + cell_words(language, cell) + "的 " + n(guess_digit);
    if (guess_digit == solution_digit)
      return guess + " 是对的：唯一的解在这里也是 " + n(solution_digit) + "。";
    return guess + " 是错的：唯一的解在这里是 " + n(solution_digit) +
           "；固定步骤无从知道这一点，因为它只检查有没有重复的数字。";
  }
  const std::string guess = "The guess " + n(guess_digit) + " at " + cell_words(language, cell);
  if (guess_digit == solution_digit) {
    return guess + " was right: the only solution has " + n(solution_digit) + " there.";
  }
  return guess + " was wrong: the only solution has " + n(solution_digit) +
         " there; the schedule cannot know this, as it checks only for repeated digits.";
}

std::string result_verdict_sentence(Language language, bool random, int wrong, int empty) {
  if (zh(language)) {
    const std::string which = random ? "随机性结果" : "确定性结果";
    if (wrong == 0 && empty == 0) return which + "就是这个解。";
    if (wrong == 0) return which + "里已填的数字都和解一致，但还有 " + n(empty) + " 个空格。";
    return which + "不是这个解：有 " + n(wrong) + " 个数字和解不同" +
           (empty == 0 ? std::string("。") : "，还有 " + n(empty) + " 个空格。");
  }
  const std::string which = random ? "The random result" : "The deterministic result";
  if (wrong == 0 && empty == 0) return which + " is the solution.";
  const std::string cells = n(empty) + (empty == 1 ? " cell is" : " cells are") + " empty";
  if (wrong == 0)
    return which + " agrees with the solution in every digit it holds, but " + cells + ".";
  return which + " is not the solution: " + n(wrong) +
         (wrong == 1 ? " digit differs" : " digits differ") + " from it" +
         (empty == 0 ? std::string(".") : ", and " + cells + ".");
}

std::string results_heading(Language language) { return zh(language) ? "结果" : "Results"; }

}  // namespace sudoku
