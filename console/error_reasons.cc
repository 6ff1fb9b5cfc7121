// Error numbers as reasons in the program's texts.
#include "console/error_reasons.h"

#include <cerrno>
#include <cstddef>

#include "console/fd_io.h"
#include "console/message_template.h"
#include "console/texts.h"

namespace {

struct Reason {
  int error_number;
  const char* text;
};

// The phrase for an error number, or nullptr when the table has none.
template <std::size_t kCount>
const char* find_reason(const Reason (&reasons)[kCount], int error_number) {
  for (const Reason& reason : reasons) {
    if (reason.error_number == error_number) return reason.text;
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

}  // namespace

std::string reason_text(int error_number) {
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
  const char* reason = find_reason(kReasons, error_number);
  return reason != nullptr ? reason : number_reason(kErrorNumberText, error_number);
}

std::string reason_text(int error_number, TextLanguage language) {
  if (language == TextLanguage::kProgram) return reason_text(error_number);
  static constexpr Reason kEnglishReasons[] = {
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
  const char* reason = find_reason(kEnglishReasons, error_number);
  return reason != nullptr ? reason : number_reason("error number %T", error_number);
}
