// The console library's language and encoding as the values that io/ takes. For the library's
// own files and main only: they are compiled with SUDOKU_TEXT_UTF8 when the texts are UTF-8.
#ifndef SUDOKU_CONSOLE_IO_VALUES_H_
#define SUDOKU_CONSOLE_IO_VALUES_H_

#include "console/text_language.h"
#include "io/encoding.h"
#include "io/language.h"

#if defined(SUDOKU_TEXT_UTF8)
constexpr TextEncoding kTextEncoding = TextEncoding::kUtf8;
#else
constexpr TextEncoding kTextEncoding = TextEncoding::kGbk;
#endif

// The program's own language is Chinese.
constexpr Language io_language(TextLanguage language) {
  return language == TextLanguage::kEnglish ? Language::kEnglish : Language::kChinese;
}

#endif  // SUDOKU_CONSOLE_IO_VALUES_H_
