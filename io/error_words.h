// Why a read or a write failed, in words: the one place that words the system's error numbers
// and the project's own (io_error.h), for every program.
#ifndef SUDOKU_IO_ERROR_WORDS_H_
#define SUDOKU_IO_ERROR_WORDS_H_

#include <string>

#include "io/encoding.h"
#include "io/language.h"

namespace sudoku {

// The reason for an error number in `language`, Chinese in `encoding`: a phrase for the common
// ones and the project's own, "错误号 N" (error number N) for the others. What sudoku,
// sudoku-utf8 and sudoku-explain say.
std::string error_words(int error, Language language, TextEncoding encoding);

// The reason as sudoku-batch says it, in English: the C library's strerror for the system's
// numbers, a short phrase for the project's own, and "unknown error" for 0.
std::string strerror_words(int error);

}  // namespace sudoku

#endif  // SUDOKU_IO_ERROR_WORDS_H_
