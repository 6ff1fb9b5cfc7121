// Why a read or a write failed, said in a program's encoding and language.
#ifndef SUDOKU_CONSOLE_ERROR_REASONS_H_
#define SUDOKU_CONSOLE_ERROR_REASONS_H_

#include <string>

#include "io/encoding.h"
#include "io/language.h"

// The reason for an error number: a phrase for the common ones, "错误号 N" (error number N)
// otherwise.
std::string reason_text(int error_number, TextEncoding encoding, Language language);

#endif  // SUDOKU_CONSOLE_ERROR_REASONS_H_
