// The reasons for failed reads and writes, in every language and encoding, and as sudoku-batch
// says them. The bytes are spelled out here again, not taken from io/error_words.cc.
#include "io/error_words.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "io/io_error.h"

namespace sudoku {

namespace {

struct Reason {
  int error;
  std::string gbk;
  std::string utf8;
  std::string english;
};

const Reason kReasons[] = {
    {EISDIR, "\xCA\xC7\xD2\xBB\xB8\xF6\xC4\xBF\xC2\xBC",  // 是一个目录
     "\xE6\x98\xAF\xE4\xB8\x80\xE4\xB8\xAA\xE7\x9B\xAE\xE5\xBD\x95", "is a directory"},
    {EBADF, "\xCE\xC4\xBC\xFE\xC3\xE8\xCA\xF6\xB7\xFB\xCE\xB4\xB4\xF2\xBF\xAA",  // 文件描述符未打开
     "\xE6\x96\x87\xE4\xBB\xB6\xE6\x8F\x8F\xE8\xBF\xB0\xE7\xAC\xA6\xE6\x9C\xAA\xE6\x89\x93\xE5\xBC"
     "\x80",
     "the file descriptor is not open"},
    {ENOSPC, "\xB4\xC5\xC5\xCC\xD2\xD1\xC2\xFA",  // 磁盘已满
     "\xE7\xA3\x81\xE7\x9B\x98\xE5\xB7\xB2\xE6\xBB\xA1", "the disk is full"},
    {EPIPE, "\xB6\xC1\xC8\xA1\xB6\xCB\xD2\xD1\xB9\xD8\xB1\xD5",  // 读取端已关闭
     "\xE8\xAF\xBB\xE5\x8F\x96\xE7\xAB\xAF\xE5\xB7\xB2\xE5\x85\xB3\xE9\x97\xAD",
     "the reading end is closed"},
    {EIO, "\xCA\xE4\xC8\xEB\xCA\xE4\xB3\xF6\xB4\xED\xCE\xF3",  // 输入输出错误
     "\xE8\xBE\x93\xE5\x85\xA5\xE8\xBE\x93\xE5\x87\xBA\xE9\x94\x99\xE8\xAF\xAF",
     "input/output error"},
    {EACCES, "\xC8\xA8\xCF\xDE\xB2\xBB\xB9\xBB",  // 权限不够
     "\xE6\x9D\x83\xE9\x99\x90\xE4\xB8\x8D\xE5\xA4\x9F", "permission denied"},
    {EINVAL, "\xB2\xCE\xCA\xFD\xCE\xDE\xD0\xA7",  // 参数无效
     "\xE5\x8F\x82\xE6\x95\xB0\xE6\x97\xA0\xE6\x95\x88", "invalid argument"},
    {kNotOpenForReading,  // 文件描述符未以读取方式打开
     "\xCE\xC4\xBC\xFE\xC3\xE8\xCA\xF6\xB7\xFB\xCE\xB4\xD2\xD4\xB6\xC1\xC8\xA1\xB7\xBD\xCA\xBD\xB4"
     "\xF2\xBF\xAA",
     "\xE6\x96\x87\xE4\xBB\xB6\xE6\x8F\x8F\xE8\xBF\xB0\xE7\xAC\xA6\xE6\x9C\xAA\xE4\xBB\xA5\xE8\xAF"
     "\xBB\xE5\x8F\x96\xE6\x96\xB9\xE5\xBC\x8F\xE6\x89\x93\xE5\xBC\x80",
     "the file descriptor is not open for reading"},
    {kNotOpenForWriting,  // 文件描述符未以写入方式打开
     "\xCE\xC4\xBC\xFE\xC3\xE8\xCA\xF6\xB7\xFB\xCE\xB4\xD2\xD4\xD0\xB4\xC8\xEB\xB7\xBD\xCA\xBD\xB4"
     "\xF2\xBF\xAA",
     "\xE6\x96\x87\xE4\xBB\xB6\xE6\x8F\x8F\xE8\xBF\xB0\xE7\xAC\xA6\xE6\x9C\xAA\xE4\xBB\xA5\xE5\x86"
     "\x99\xE5\x85\xA5\xE6\x96\xB9\xE5\xBC\x8F\xE6\x89\x93\xE5\xBC\x80",
     "the file descriptor is not open for writing"},
    {kInputIsOutput,  // 输入文件就是输出文件
     "\xCA\xE4\xC8\xEB\xCE\xC4\xBC\xFE\xBE\xCD\xCA\xC7\xCA\xE4\xB3\xF6\xCE\xC4\xBC\xFE",
     "\xE8\xBE\x93\xE5\x85\xA5\xE6\x96\x87\xE4\xBB\xB6\xE5\xB0\xB1\xE6\x98\xAF\xE8\xBE\x93\xE5\x87"
     "\xBA\xE6\x96\x87\xE4\xBB\xB6",
     "the input file is the output file"},
    // Any other number as itself: 错误号 N (error number N).
    {EROFS, "\xB4\xED\xCE\xF3\xBA\xC5 " + std::to_string(EROFS),
     "\xE9\x94\x99\xE8\xAF\xAF\xE5\x8F\xB7 " + std::to_string(EROFS),
     "error number " + std::to_string(EROFS)},
    {-7, "\xB4\xED\xCE\xF3\xBA\xC5 -7", "\xE9\x94\x99\xE8\xAF\xAF\xE5\x8F\xB7 -7",
     "error number -7"},
};

TEST(ErrorWords, EachReasonInEachLanguageAndEncoding) {
  for (const Reason& reason : kReasons) {
    EXPECT_EQ(error_words(reason.error, Language::kChinese, TextEncoding::kGbk), reason.gbk)
        << reason.error;
    EXPECT_EQ(error_words(reason.error, Language::kChinese, TextEncoding::kUtf8), reason.utf8)
        << reason.error;
    EXPECT_EQ(error_words(reason.error, Language::kEnglish, TextEncoding::kGbk), reason.english)
        << reason.error;
    EXPECT_EQ(error_words(reason.error, Language::kEnglish, TextEncoding::kUtf8), reason.english)
        << reason.error;
  }
}

// sudoku-batch's words: the C library's for the system's numbers, short ones for the project's.
TEST(ErrorWords, AsTheBatchProgramSaysThem) {
  const struct {
    int error;
    std::string words;
  } cases[] = {
      {0, "unknown error"},
      {kNotOpenForReading, "not open for reading"},
      {kNotOpenForWriting, "not open for writing"},
      {kInputIsOutput, "input file is output file"},
      {EISDIR, std::strerror(EISDIR)},
      {ENOSPC, std::strerror(ENOSPC)},
  };
  for (const auto& c : cases) EXPECT_EQ(strerror_words(c.error), c.words) << c.error;
}

}  // namespace

}  // namespace sudoku
