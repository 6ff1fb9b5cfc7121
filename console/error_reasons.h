// Why a read or a write failed, said in the program's language and encoding.
#ifndef SUDOKU_CONSOLE_ERROR_REASONS_H_
#define SUDOKU_CONSOLE_ERROR_REASONS_H_

#include <string>

#include "console/text_language.h"

// The reason for an error number: a phrase for the common ones, "错误号 N" otherwise.
std::string reason_text(int error_number);

// The same reason in the language asked for.
std::string reason_text(int error_number, TextLanguage language);

#endif  // SUDOKU_CONSOLE_ERROR_REASONS_H_
