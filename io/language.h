// The language of what a program says beyond the texts of its dialogue: Chinese, the program's
// own, or English, for the programs that offer the choice.
#ifndef SUDOKU_IO_LANGUAGE_H_
#define SUDOKU_IO_LANGUAGE_H_

namespace sudoku {

enum class Language { kChinese, kEnglish };

}  // namespace sudoku

#endif  // SUDOKU_IO_LANGUAGE_H_
