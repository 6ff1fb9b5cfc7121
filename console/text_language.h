// The language of the messages on standard error: the program's own, in the build's encoding,
// or English, for a program that offers the choice. The texts on standard output have no
// English version.
#ifndef SUDOKU_CONSOLE_TEXT_LANGUAGE_H_
#define SUDOKU_CONSOLE_TEXT_LANGUAGE_H_

enum class TextLanguage { kProgram, kEnglish };

#endif  // SUDOKU_CONSOLE_TEXT_LANGUAGE_H_
