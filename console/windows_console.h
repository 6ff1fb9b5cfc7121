// The programs on a Windows console: bytes written to the standard handles as they are, UTF-8
// texts shown right on a console of any code page, and a pause before a console that was made for
// the run alone closes. Elsewhere the calls that every main makes do nothing.
#ifndef SUDOKU_CONSOLE_WINDOWS_CONSOLE_H_
#define SUDOKU_CONSOLE_WINDOWS_CONSOLE_H_

#include <string_view>

// How a program's texts are encoded.
enum class ConsoleText {
  kCodePageBytes,  // bytes for a console on the matching code page (GBK), written unchanged
  kUtf8,           // UTF-8, which a console is given as UTF-16 whatever its code page
};

#if defined(_WIN32)

// First in main: how the program's texts are encoded, for what it writes to a console.
void start_console_run(ConsoleText text);

// Last in main: when the program's console was made for it alone, asks for Enter on standard
// output, discards what was typed ahead, and waits for Enter.
void end_console_run();

// Writes `bytes` to the standard handle of `fd` as text mode would, each LF as CR LF, but past
// the C runtime, which would convert them on a console. A console gets UTF-8 text as UTF-16; a
// file or a pipe gets the bytes. Returns 0, or the C library's error number for what failed.
int write_standard(int fd, std::string_view bytes);

#else

inline void start_console_run(ConsoleText /*text*/) {}
inline void end_console_run() {}

#endif

#endif  // SUDOKU_CONSOLE_WINDOWS_CONSOLE_H_
