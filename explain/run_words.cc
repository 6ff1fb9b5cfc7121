// The sentences of the run around its sweeps: each pass, the guess and its outcome, the puzzle,
// the legends and what each result is.
#include <cstddef>

#include "explain/note_words.h"
#include "explain/word_parts.h"

namespace sudoku {

using word_parts::cell_words;
using word_parts::n;
using word_parts::zh;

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
