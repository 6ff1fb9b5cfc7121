// The sentences of a sweep's notes: how the schedule works, each technique and each note.
#include "explain/note_words.h"

#include <cstddef>

#include "explain/word_parts.h"

namespace sudoku {

using word_parts::after_sweep;
using word_parts::cell_in_unit;
using word_parts::cell_words;
using word_parts::join;
using word_parts::listed;
using word_parts::n;
using word_parts::short_cell;
using word_parts::sweep_prefix;
using word_parts::times_words;
using word_parts::unit_words;
using word_parts::zh;

namespace {

std::string repeat_body(Language language, const RepeatedDigit& repeat) {
  std::vector<std::string> cells;
  const std::size_t count = cells_of(repeat).size();
  cells.reserve(count);
  for (const CellPosition cell : cells_of(repeat))
    cells.push_back(cell_in_unit(language, repeat.unit, cell));
  const std::string unit = unit_words(language, repeat.unit, repeat.index);
  if (zh(language)) {
    return unit + "有" + times_words(language, count) + "个 " + n(repeat.digit) + "（" +
           listed(language, cells) + "）";
  }
  return unit + " holds " + n(repeat.digit) + " " + times_words(language, count) + " (" +
         listed(language, cells) + ")";
}

}  // namespace

// The 10 is written into the words here and in the sentences for headings, trials and settling; it
// is not taken from kSweepsPerPass. If that constant changes, these sentences and the usage text
// have to change with it. The step numbers and the rule for the guess are likewise plain text that
// must agree with what the schedule does.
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

// The name shown to the reader, in the language of the run. As in unit_words, the last enumerator
// is worded after the switch.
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

// Takes no language, so a step has the same identifier in a Chinese run as in an English one. The
// pointer is to a string literal: it stays valid for the whole program and is not to be freed. The
// words equal the English of technique_name but are written separately, so a change to one does
// not reach the other.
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
  // Zero, one and more are worded apart. With 0 the first part already brings its noun, "no
  // candidate", so the second part is empty; 1 gives "1 candidate struck out." and 12 gives "12
  // candidates struck out."
  return sweep_prefix(language, sweep) +
         ", steps 1 and 2: " + (removed == 0 ? std::string("no candidate") : n(removed)) +
         (removed == 1   ? " candidate"
          : removed == 0 ? ""
                         : " candidates") +
         " struck out.";
}

std::string placement_sentence(Language language, int sweep, const Placement& placement) {
  // The enumerator's own value is printed as the step's number. The enumerators must therefore
  // keep the numbers that schedule_summary gives these techniques: 3 for a cell's only candidate,
  // then 4, 5 and 6 for row, column and box.
  const int step = static_cast<int>(placement.step);
  const CellPosition cell{placement.row, placement.column};
  const std::string digit = n(placement.digit);
  const std::string technique = technique_name(language, placement.step);
  // Boxes are numbered from 0, left to right and then down; the integer divisions drop the
  // position inside the box. For row 4 and column 7, both from 0, this is 1 * 3 + 2 = 5, which is
  // said as box 6.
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
  // Each technique gives its own reason. A naked single is about the cell, so the cell comes
  // first; a hidden single is about a unit, so the unit searched comes first and then the one
  // place in it that can take the digit. That is why row and column change places between the two
  // middle cases.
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
  const UnitKind unit = unit_of_step(placement.step);
  const int index = unit_of_cell(unit, {placement.row, placement.column});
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
  const UnitKind unit = unit_of_step(step);
  const int index = unit_of_cell(unit, write.cell);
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

// All the writes must be to one cell and in the order in which the steps made them, since the
// sentence names a single cell and takes the last write as the digit that stands.
std::string overwrite_sentence(Language language, int sweep, const std::vector<CellWrite>& writes) {
  std::vector<std::string> items;
  items.reserve(writes.size());
  for (const CellWrite& write : writes) {
    items.push_back(zh(language) ? n(write.digit) + "（第 " + n(write.step) + " 步）"
                                 : n(write.digit) + " by step " + n(write.step));
  }
  // There must be at least one write: back() on an empty vector is undefined behaviour.
  const CellWrite& last = writes.back();
  if (zh(language)) {
    return sweep_prefix(language, sweep) + "里" + cell_words(language, last.cell) +
           "被写了不止一次：" + listed(language, items) + "；后写的盖过先写的，留下的是 " +
           n(last.digit) + "。";
  }
  std::string words;
  // English does not use listed() here, because the order matters: "5 by step 3, then 7 by step 5"
  // says which write came first.
  for (std::size_t i = 0; i < items.size(); ++i) words += (i == 0 ? "" : ", then ") + items[i];
  return sweep_prefix(language, sweep) + " wrote " + cell_words(language, last.cell) +
         " more than once: " + words + "; each write overrides the one before, and " +
         n(last.digit) + " stands.";
}

std::string repeat_sentence(Language language, int sweep, const RepeatedDigit& repeat, bool why) {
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

std::string grid_repeat_sentence(Language language, const RepeatedDigit& repeat) {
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

// Says nothing about candidates: a sweep without a new digit may still have struck some out, and a
// later sweep can then place digits again. Whether the board has come to rest is for
// settled_sentence to say.
std::string nothing_placed_sentence(Language language, int sweep) {
  return zh(language) ? "第 " + n(sweep) + " 轮没有填新的数字。"
                      : "Sweep " + n(sweep) + " placed no digit.";
}

}  // namespace sudoku
