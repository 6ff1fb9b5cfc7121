// Error numbers as reasons, in the programs' encodings and languages.
#include "console/error_reasons.h"

#include <cerrno>
#include <cstddef>

#include "console/fd_io.h"
#include "console/message_template.h"

namespace {

// A reason in both encodings, GBK bytes and UTF-8 bytes, written unchanged; kept here in the
// form the texts once all had, apart from the tables of texts.h.
struct EncodedText {
  const char* gbk;
  const char* utf8;
};
#define SUDOKU_TEXT(gbk, utf8) \
  EncodedText { gbk, utf8 }

// "是一个目录" (is a directory)
constexpr EncodedText kIsDirectoryText =
    SUDOKU_TEXT("\xCA\xC7\xD2\xBB\xB8\xF6\xC4\xBF\xC2\xBC",
                "\xE6\x98\xAF\xE4\xB8\x80\xE4\xB8\xAA\xE7\x9B\xAE\xE5\xBD\x95");

// "文件描述符未打开" (the file descriptor is not open)
constexpr EncodedText kNotOpenText = SUDOKU_TEXT(
    "\xCE\xC4\xBC\xFE\xC3\xE8\xCA\xF6\xB7\xFB\xCE\xB4\xB4\xF2\xBF\xAA",
    "\xE6\x96\x87\xE4\xBB\xB6\xE6\x8F\x8F\xE8\xBF\xB0\xE7\xAC\xA6\xE6\x9C\xAA\xE6\x89\x93\xE5"
    "\xBC\x80");

// "文件描述符未以读取方式打开" (the file descriptor is not open for reading)
constexpr EncodedText kNotOpenForReadingText = SUDOKU_TEXT(
    "\xCE\xC4\xBC\xFE\xC3\xE8\xCA\xF6\xB7\xFB\xCE\xB4\xD2\xD4\xB6\xC1\xC8\xA1\xB7\xBD\xCA\xBD"
    "\xB4\xF2\xBF\xAA",
    "\xE6\x96\x87\xE4\xBB\xB6\xE6\x8F\x8F\xE8\xBF\xB0\xE7\xAC\xA6\xE6\x9C\xAA\xE4\xBB\xA5\xE8"
    "\xAF\xBB\xE5\x8F\x96\xE6\x96\xB9\xE5\xBC\x8F\xE6\x89\x93\xE5\xBC\x80");

// "文件描述符未以写入方式打开" (the file descriptor is not open for writing)
constexpr EncodedText kNotOpenForWritingText = SUDOKU_TEXT(
    "\xCE\xC4\xBC\xFE\xC3\xE8\xCA\xF6\xB7\xFB\xCE\xB4\xD2\xD4\xD0\xB4\xC8\xEB\xB7\xBD\xCA\xBD"
    "\xB4\xF2\xBF\xAA",
    "\xE6\x96\x87\xE4\xBB\xB6\xE6\x8F\x8F\xE8\xBF\xB0\xE7\xAC\xA6\xE6\x9C\xAA\xE4\xBB\xA5\xE5"
    "\x86\x99\xE5\x85\xA5\xE6\x96\xB9\xE5\xBC\x8F\xE6\x89\x93\xE5\xBC\x80");

// "磁盘已满" (the disk is full)
constexpr EncodedText kDiskFullText = SUDOKU_TEXT(
    "\xB4\xC5\xC5\xCC\xD2\xD1\xC2\xFA", "\xE7\xA3\x81\xE7\x9B\x98\xE5\xB7\xB2\xE6\xBB\xA1");

// "读取端已关闭" (the reading end is closed)
constexpr EncodedText kReaderGoneText =
    SUDOKU_TEXT("\xB6\xC1\xC8\xA1\xB6\xCB\xD2\xD1\xB9\xD8\xB1\xD5",
                "\xE8\xAF\xBB\xE5\x8F\x96\xE7\xAB\xAF\xE5\xB7\xB2\xE5\x85\xB3\xE9\x97\xAD");

// "输入输出错误" (input/output error)
constexpr EncodedText kIoErrorText =
    SUDOKU_TEXT("\xCA\xE4\xC8\xEB\xCA\xE4\xB3\xF6\xB4\xED\xCE\xF3",
                "\xE8\xBE\x93\xE5\x85\xA5\xE8\xBE\x93\xE5\x87\xBA\xE9\x94\x99\xE8\xAF\xAF");

// "权限不够" (permission denied)
constexpr EncodedText kNoPermissionText = SUDOKU_TEXT(
    "\xC8\xA8\xCF\xDE\xB2\xBB\xB9\xBB", "\xE6\x9D\x83\xE9\x99\x90\xE4\xB8\x8D\xE5\xA4\x9F");

// "参数无效" (invalid argument)
constexpr EncodedText kInvalidArgumentText = SUDOKU_TEXT(
    "\xB2\xCE\xCA\xFD\xCE\xDE\xD0\xA7", "\xE5\x8F\x82\xE6\x95\xB0\xE6\x97\xA0\xE6\x95\x88");

// "错误号 %T" (error number N, the number as text: it may be negative)
constexpr EncodedText kErrorNumberText =
    SUDOKU_TEXT("\xB4\xED\xCE\xF3\xBA\xC5 %T", "\xE9\x94\x99\xE8\xAF\xAF\xE5\x8F\xB7 %T");

#undef SUDOKU_TEXT

struct Reason {
  int error_number;
  EncodedText text;
};

struct EnglishReason {
  int error_number;
  const char* text;
};

// The entry for an error number, or nullptr when the table has none.
template <typename Entry, std::size_t kCount>
const Entry* find_reason(const Entry (&reasons)[kCount], int error_number) {
  for (const Entry& reason : reasons) {
    if (reason.error_number == error_number) return &reason;
  }
  return nullptr;
}

// An error number with no phrase of its own, said as its number.
std::string number_reason(const char* message, int error_number) {
  const std::string number = std::to_string(error_number);
  TemplateFields fields;
  fields.text = number;
  return fill_template(message, fields);
}

const char* in_encoding(const EncodedText& text, TextEncoding encoding) {
  return encoding == TextEncoding::kUtf8 ? text.utf8 : text.gbk;
}

}  // namespace

std::string reason_text(int error_number, TextEncoding encoding, Language language) {
  if (language == Language::kEnglish) {
    static constexpr EnglishReason kEnglishReasons[] = {
        {EISDIR, "is a directory"},
        {EBADF, "the file descriptor is not open"},
        {ENOSPC, "the disk is full"},
        {EPIPE, "the reading end is closed"},
        {EIO, "input/output error"},
        {EACCES, "permission denied"},
        {EINVAL, "invalid argument"},
        {kNotOpenForReading, "the file descriptor is not open for reading"},
        {kNotOpenForWriting, "the file descriptor is not open for writing"},
    };
    const EnglishReason* reason = find_reason(kEnglishReasons, error_number);
    return reason != nullptr ? reason->text : number_reason("error number %T", error_number);
  }
  static constexpr Reason kReasons[] = {
      {EISDIR, kIsDirectoryText},
      {EBADF, kNotOpenText},
      {ENOSPC, kDiskFullText},
      {EPIPE, kReaderGoneText},
      {EIO, kIoErrorText},
      {EACCES, kNoPermissionText},
      {EINVAL, kInvalidArgumentText},
      {kNotOpenForReading, kNotOpenForReadingText},
      {kNotOpenForWriting, kNotOpenForWritingText},
  };
  const Reason* reason = find_reason(kReasons, error_number);
  if (reason != nullptr) return in_encoding(reason->text, encoding);
  return number_reason(in_encoding(kErrorNumberText, encoding), error_number);
}
