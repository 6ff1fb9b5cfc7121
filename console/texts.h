// Everything the program says, as the GBK byte strings it writes unchanged.
#ifndef SUDOKU_CONSOLE_TEXTS_H_
#define SUDOKU_CONSOLE_TEXTS_H_

// "请输入初始矩阵：" (please enter the initial matrix)
inline constexpr char kPromptText[] =
    "\xC7\xEB\xCA\xE4\xC8\xEB\xB3\xF5\xCA\xBC\xBE\xD8\xD5\xF3\xA3\xBA";

// "计算机的确定性结果为" (the computer's deterministic result is)
inline constexpr char kDeterministicHeading[] =
    "\xBC\xC6\xCB\xE3\xBB\xFA\xB5\xC4\xC8\xB7\xB6\xA8\xD0\xD4\xBD\xE1\xB9\xFB\xCE\xAA";

// "计算机的随机性结果为" (the computer's random result is)
inline constexpr char kRandomHeading[] =
    "\xBC\xC6\xCB\xE3\xBB\xFA\xB5\xC4\xCB\xE6\xBB\xFA\xD0\xD4\xBD\xE1\xB9\xFB\xCE\xAA";

// " ", written after every value of a grid line.
inline constexpr char kValueSeparator[] = "\x20";

// The input error line on standard error reads
// "输入错误：第 R 行第 C 列：" followed by what was wrong, for example
// "输入错误：第 3 行第 5 列：“x”不是整数".

// "输入错误：第 " (input error: row ...)
inline constexpr char kInputErrorRowText[] = "\xCA\xE4\xC8\xEB\xB4\xED\xCE\xF3\xA3\xBA\xB5\xDA\x20";

// " 行第 " (..., column ...)
inline constexpr char kInputErrorColumnText[] = "\x20\xD0\xD0\xB5\xDA\x20";

// " 列：" (closes the cell's position)
inline constexpr char kInputErrorCellEndText[] = "\x20\xC1\xD0\xA3\xBA";

// "输入在读满 81 个整数之前结束" (the input ended before 81 integers were read)
inline constexpr char kInputEndedText[] =
    "\xCA\xE4\xC8\xEB\xD4\xDA\xB6\xC1\xC2\xFA\x20\x38\x31\x20\xB8\xF6\xD5\xFB\xCA\xFD\xD6\xAE\xC7"
    "\xB0\xBD\xE1\xCA\xF8";

// "“" (opens the quoted token that was found)
inline constexpr char kFoundOpenQuote[] = "\xA1\xB0";

// "”不是整数" (... is not an integer)
inline constexpr char kNotIntegerText[] = "\xA1\xB1\xB2\xBB\xCA\xC7\xD5\xFB\xCA\xFD";

// "”不在 0 到 9 之间" (... is not between 0 and 9)
inline constexpr char kOutOfRangeText[] =
    "\xA1\xB1\xB2\xBB\xD4\xDA\x20\x30\x20\xB5\xBD\x20\x39\x20\xD6\xAE\xBC\xE4";

// "输出错误：无法写入标准输出" (output error: cannot write to standard output)
inline constexpr char kOutputFailedText[] =
    "\xCA\xE4\xB3\xF6\xB4\xED\xCE\xF3\xA3\xBA\xCE\xDE\xB7\xA8\xD0\xB4\xC8\xEB\xB1\xEA\xD7\xBC\xCA"
    "\xE4\xB3\xF6";

#endif  // SUDOKU_CONSOLE_TEXTS_H_
