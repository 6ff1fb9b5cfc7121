// Error numbers as reasons, in both languages and, for Chinese, in both encodings.
#include "io/error_words.h"

#include <cerrno>
#include <cstring>

#include "io/io_error.h"

namespace sudoku {

namespace {

// One reason as each program says it.
struct ErrorWords {
  // The key that error_words looks up: a positive errno value or a negative IoError, so one column
  // holds both kinds without a clash.
  int error;
  const char* gbk;
  // The same phrase as in `gbk`, three bytes to a Chinese character instead of two: the five
  // characters of the EISDIR row take 15 bytes here and 10 there.
  const char* utf8;
  const char* english;
};

// Each number has one row, so the order of the rows does not matter. A long phrase may be split
// between two literals even inside a character, since the compiler joins them into one run of
// bytes.
constexpr ErrorWords kErrorWords[] = {
    // "是一个目录"
    {EISDIR, "\xCA\xC7\xD2\xBB\xB8\xF6\xC4\xBF\xC2\xBC",
     "\xE6\x98\xAF\xE4\xB8\x80\xE4\xB8\xAA\xE7\x9B\xAE\xE5\xBD\x95", "is a directory"},
    // "文件描述符未打开"
    {EBADF, "\xCE\xC4\xBC\xFE\xC3\xE8\xCA\xF6\xB7\xFB\xCE\xB4\xB4\xF2\xBF\xAA",
     "\xE6\x96\x87\xE4\xBB\xB6\xE6\x8F\x8F\xE8\xBF\xB0\xE7\xAC\xA6\xE6\x9C\xAA\xE6\x89\x93\xE5"
     "\xBC\x80",
     "the file descriptor is not open"},
    // "磁盘已满"
    {ENOSPC, "\xB4\xC5\xC5\xCC\xD2\xD1\xC2\xFA", "\xE7\xA3\x81\xE7\x9B\x98\xE5\xB7\xB2\xE6\xBB\xA1",
     "the disk is full"},
    // "读取端已关闭"
    {EPIPE, "\xB6\xC1\xC8\xA1\xB6\xCB\xD2\xD1\xB9\xD8\xB1\xD5",
     "\xE8\xAF\xBB\xE5\x8F\x96\xE7\xAB\xAF\xE5\xB7\xB2\xE5\x85\xB3\xE9\x97\xAD",
     "the reading end is closed"},
    // "输入输出错误"
    {EIO, "\xCA\xE4\xC8\xEB\xCA\xE4\xB3\xF6\xB4\xED\xCE\xF3",
     "\xE8\xBE\x93\xE5\x85\xA5\xE8\xBE\x93\xE5\x87\xBA\xE9\x94\x99\xE8\xAF\xAF",
     "input/output error"},
    // "权限不够"
    {EACCES, "\xC8\xA8\xCF\xDE\xB2\xBB\xB9\xBB", "\xE6\x9D\x83\xE9\x99\x90\xE4\xB8\x8D\xE5\xA4\x9F",
     "permission denied"},
    // "参数无效"
    {EINVAL, "\xB2\xCE\xCA\xFD\xCE\xDE\xD0\xA7", "\xE5\x8F\x82\xE6\x95\xB0\xE6\x97\xA0\xE6\x95\x88",
     "invalid argument"},
    // "文件描述符未以读取方式打开"
    {kNotOpenForReading,
     "\xCE\xC4\xBC\xFE\xC3\xE8\xCA\xF6\xB7\xFB\xCE\xB4\xD2\xD4\xB6\xC1\xC8\xA1\xB7\xBD\xCA\xBD"
     "\xB4\xF2\xBF\xAA",
     "\xE6\x96\x87\xE4\xBB\xB6\xE6\x8F\x8F\xE8\xBF\xB0\xE7\xAC\xA6\xE6\x9C\xAA\xE4\xBB\xA5\xE8"
     "\xAF\xBB\xE5\x8F\x96\xE6\x96\xB9\xE5\xBC\x8F\xE6\x89\x93\xE5\xBC\x80",
     "the file descriptor is not open for reading"},
    // "文件描述符未以写入方式打开"
    {kNotOpenForWriting,
     "\xCE\xC4\xBC\xFE\xC3\xE8\xCA\xF6\xB7\xFB\xCE\xB4\xD2\xD4\xD0\xB4\xC8\xEB\xB7\xBD\xCA\xBD"
     "\xB4\xF2\xBF\xAA",
     "\xE6\x96\x87\xE4\xBB\xB6\xE6\x8F\x8F\xE8\xBF\xB0\xE7\xAC\xA6\xE6\x9C\xAA\xE4\xBB\xA5\xE5"
     "\x86\x99\xE5\x85\xA5\xE6\x96\xB9\xE5\xBC\x8F\xE6\x89\x93\xE5\xBC\x80",
     "the file descriptor is not open for writing"},
    // "输入文件就是输出文件"
    {kInputIsOutput,
     "\xCA\xE4\xC8\xEB\xCE\xC4\xBC\xFE\xBE\xCD\xCA\xC7\xCA\xE4\xB3\xF6\xCE\xC4\xBC\xFE",
     "\xE8\xBE\x93\xE5\x85\xA5\xE6\x96\x87\xE4\xBB\xB6\xE5\xB0\xB1\xE6\x98\xAF\xE8\xBE\x93\xE5"
     "\x87\xBA\xE6\x96\x87\xE4\xBB\xB6",
     "the input file is the output file"},
};

// "错误号 " (error number), before a number that has no phrase of its own; it may be negative.
constexpr char kErrorNumberGbk[] = "\xB4\xED\xCE\xF3\xBA\xC5 ";
constexpr char kErrorNumberUtf8[] = "\xE9\x94\x99\xE8\xAF\xAF\xE5\x8F\xB7 ";
constexpr char kErrorNumberEnglish[] = "error number ";

}  // namespace

// A number without a row still gives a usable text, and 0 is no exception: in English it becomes
// "error number 0", where strerror_words says "unknown error".
std::string error_words(int error, Language language, TextEncoding encoding) {
  const bool english = language == Language::kEnglish;
  const bool utf8 = encoding == TextEncoding::kUtf8;
  for (const ErrorWords& words : kErrorWords) {
    // The language is decided first, so `encoding` counts for Chinese only.
    if (words.error == error) return english ? words.english : utf8 ? words.utf8 : words.gbk;
  }
  const char* prefix = english ? kErrorNumberEnglish : utf8 ? kErrorNumberUtf8 : kErrorNumberGbk;
  // std::to_string makes the right side a std::string; adding the bare int would move the pointer
  // instead of appending digits.
  return prefix + std::to_string(error);
}

// Independent of kErrorWords: a phrase changed there stays as it was here, and a new IoError needs
// both a row there and a case here.
std::string strerror_words(int error) {
  switch (error) {
    // Caught before strerror, which commonly words 0 as success.
    case 0:
      return "unknown error";
    case kNotOpenForReading:
      return "not open for reading";
    case kNotOpenForWriting:
      return "not open for writing";
    case kInputIsOutput:
      return "input file is output file";
    default:
      // The returned std::string copies the text at once, as a later strerror call may overwrite
      // the C library's buffer.
      return std::strerror(error);
  }
}

}  // namespace sudoku
