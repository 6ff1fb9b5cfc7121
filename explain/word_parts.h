// The pieces of the explanation's sentences that the sweep's notes and the run's sentences share:
// numbers, cells, units and lists, in Chinese or English. Rows, columns and boxes count from 1.
#ifndef SUDOKU_EXPLAIN_WORD_PARTS_H_
#define SUDOKU_EXPLAIN_WORD_PARTS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "engine/units.h"
#include "io/language.h"

namespace sudoku::word_parts {

inline std::string n(int value) { return std::to_string(value); }

inline bool zh(Language language) { return language == Language::kChinese; }

inline std::string cell_words(Language language, CellPosition cell) {
  if (zh(language)) return "第 " + n(cell.row + 1) + " 行第 " + n(cell.column + 1) + " 列";
  return "row " + n(cell.row + 1) + ", column " + n(cell.column + 1);
}

inline std::string unit_words(Language language, UnitKind unit, int index) {
  switch (unit) {
    case UnitKind::kRow:
      return zh(language) ? "第 " + n(index + 1) + " 行" : "row " + n(index + 1);
    case UnitKind::kColumn:
      return zh(language) ? "第 " + n(index + 1) + " 列" : "column " + n(index + 1);
    case UnitKind::kBox:
      break;
  }
  return zh(language) ? "第 " + n(index + 1) + " 宫" : "box " + n(index + 1);
}

// A cell inside a unit that already names its row or its column.
inline std::string cell_in_unit(Language language, UnitKind unit, CellPosition cell) {
  switch (unit) {
    case UnitKind::kRow:
      return zh(language) ? "第 " + n(cell.column + 1) + " 列" : "column " + n(cell.column + 1);
    case UnitKind::kColumn:
      return zh(language) ? "第 " + n(cell.row + 1) + " 行" : "row " + n(cell.row + 1);
    case UnitKind::kBox:
      break;
  }
  return cell_words(language, cell);
}

// "A, B and C" / "A、B 和 C".
inline std::string listed(Language language, const std::vector<std::string>& items) {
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

inline std::string times_words(Language language, std::size_t count) {
  if (zh(language)) return count == 2 ? "两" : n(static_cast<int>(count));
  if (count == 2) return "twice";
  if (count == 3) return "three times";
  return n(static_cast<int>(count)) + " times";
}

// A cell as sudoku players write it in short: r3c7 for row 3, column 7.
inline std::string short_cell(CellPosition cell) {
  // Appended piece by piece: "r" + a temporary string trips a false -Wrestrict in GCC 12.
  std::string words = "r";
  words += n(cell.row + 1);
  words += 'c';
  words += n(cell.column + 1);
  return words;
}

inline std::string join(const std::vector<std::string>& items, const char* between) {
  std::string words;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i != 0) words += between;
    words += items[i];
  }
  return words;
}

inline std::string sweep_prefix(Language language, int sweep) {
  return zh(language) ? "第 " + n(sweep) + " 轮" : "Sweep " + n(sweep);
}

inline std::string after_sweep(Language language, int sweep) {
  return zh(language) ? "第 " + n(sweep) + " 轮之后，" : "After sweep " + n(sweep) + ", ";
}

}  // namespace sudoku::word_parts

#endif  // SUDOKU_EXPLAIN_WORD_PARTS_H_
