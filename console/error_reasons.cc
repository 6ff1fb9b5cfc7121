// Error numbers as reasons in the program's texts.
#include "console/error_reasons.h"

#include <cerrno>

#include "console/fd_io.h"
#include "console/texts.h"

std::string reason_text(int error_number) {
  struct Reason {
    int error_number;
    const char* text;
  };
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
  for (const Reason& reason : kReasons) {
    if (reason.error_number == error_number) return reason.text;
  }
  return kErrorNumberText + std::to_string(error_number);
}

std::string reason_text(int error_number, TextLanguage language) {
  if (language == TextLanguage::kProgram) return reason_text(error_number);
  struct Reason {
    int error_number;
    const char* text;
  };
  static constexpr Reason kEnglishReasons[] = {
      {EISDIR, "is a directory"},   {EBADF, "the file descriptor is not open"},
      {ENOSPC, "the disk is full"}, {EPIPE, "the reading end is closed"},
      {EIO, "input/output error"},  {EACCES, "permission denied"},
      {EINVAL, "invalid argument"},
  };
  for (const Reason& reason : kEnglishReasons) {
    if (reason.error_number == error_number) return reason.text;
  }
  return "error number " + std::to_string(error_number);
}
