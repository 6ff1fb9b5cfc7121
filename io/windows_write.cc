// The standard handles written with WriteFile and WriteConsoleW. The C runtime's _write does not
// hand a console the bytes it is given: it converts them from the C locale's code page, in which
// each byte is the character of the same number, so that GBK or UTF-8 text shows as Latin-1.
#include "io/windows_write.h"

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace sudoku {

namespace {

// A failure of the system as the C library's error number, for the program's messages.
int error_number(DWORD error) {
  switch (error) {
    case ERROR_INVALID_HANDLE:
      return EBADF;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
      return EPIPE;
    case ERROR_ACCESS_DENIED:
      return EACCES;
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    default:
      return EIO;
  }
}

// All of the bytes, resuming after a partial write.
int write_bytes(HANDLE handle, const char* data, std::size_t size) {
  while (size > 0) {
    DWORD written = 0;
    if (!WriteFile(handle, data, static_cast<DWORD>(size), &written, nullptr)) {
      return error_number(GetLastError());
    }
    if (written == 0) return EIO;
    data += written;
    size -= written;
  }
  return 0;
}

// The length of the longest start of `data` that does not end inside a UTF-8 sequence.
std::size_t whole_utf8(const char* data, std::size_t size) {
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(data[size - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? size - back : size;
  }
  return size;
}

// UTF-8 text as UTF-16 characters, which a console shows whatever its code page. A byte that
// starts no character shows as U+FFFD.
int write_utf16(HANDLE handle, const char* data, std::size_t size) {
  wchar_t wide[4096];
  const int count = MultiByteToWideChar(CP_UTF8, 0, data, static_cast<int>(size), wide, 4096);
  if (count == 0 && size > 0) return error_number(GetLastError());
  const wchar_t* next = wide;
  DWORD left = static_cast<DWORD>(count);
  while (left > 0) {
    DWORD written = 0;
    if (!WriteConsoleW(handle, next, left, &written, nullptr)) return error_number(GetLastError());
    if (written == 0) return EIO;
    next += written;
    left -= written;
  }
  return 0;
}

// Bytes in, text out: each LF goes out as CR LF, gathered in a buffer so that a long write takes
// few system calls; UTF-8 on a console goes out as UTF-16, a whole character at a time.
struct TextWriter {
  HANDLE handle = nullptr;
  bool utf16 = false;
  int error = 0;
  std::size_t size = 0;
  char buffer[4096] = {};
};

// Writes the buffer; short of the end, a character cut at the buffer's end waits for the rest.
int put_buffer(TextWriter& writer, bool all) {
  if (!writer.utf16) {
    writer.error = write_bytes(writer.handle, writer.buffer, writer.size);
    writer.size = 0;
    return writer.error;
  }
  const std::size_t whole = all ? writer.size : whole_utf8(writer.buffer, writer.size);
  writer.error = write_utf16(writer.handle, writer.buffer, whole);
  for (std::size_t i = whole; i < writer.size; ++i) writer.buffer[i - whole] = writer.buffer[i];
  writer.size -= whole;
  return writer.error;
}

int put_text(TextWriter& writer, std::string_view bytes) {
  for (const char byte : bytes) {
    if (writer.size + 2 > sizeof writer.buffer && put_buffer(writer, false) != 0) {
      return writer.error;
    }
    if (byte == '\n') writer.buffer[writer.size++] = '\r';
    writer.buffer[writer.size++] = byte;
  }
  return put_buffer(writer, true);
}

}  // namespace

int write_windows_text(int fd, std::string_view bytes, TextEncoding encoding) {
  const intptr_t os_handle = _get_osfhandle(fd);
  if (os_handle == -1 || os_handle == -2 || os_handle == 0) return EBADF;  // no handle behind fd
  const auto handle = reinterpret_cast<HANDLE>(os_handle);
  DWORD mode = 0;
  const bool console = GetConsoleMode(handle, &mode) != 0;
  TextWriter writer;
  writer.handle = handle;
  writer.utf16 = encoding == TextEncoding::kUtf8 && console;
  return put_text(writer, bytes);
}

}  // namespace sudoku
