// The completion signal on the system's own objects.
#include "batch/completion_signal.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace sudoku {

#if defined(_WIN32)

// The event is manual-reset and starts unraised: once raised it stays so through any number of
// waits until clear(), so a raise before the wait is kept.
CompletionSignal::CompletionSignal()
    : native_(reinterpret_cast<std::intptr_t>(CreateEventW(nullptr, TRUE, FALSE, nullptr))) {}

CompletionSignal::~CompletionSignal() {
  if (valid()) CloseHandle(reinterpret_cast<HANDLE>(native_));
}

bool CompletionSignal::valid() const { return native_ != 0; }

void CompletionSignal::raise() const { SetEvent(reinterpret_cast<HANDLE>(native_)); }

void CompletionSignal::clear() const { ResetEvent(reinterpret_cast<HANDLE>(native_)); }

void CompletionSignal::wait() const {
  WaitForSingleObject(reinterpret_cast<HANDLE>(native_), INFINITE);
}

#else

// Non-blocking, so that clear() on a zero counter returns at once instead of hanging.
CompletionSignal::CompletionSignal() : native_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

CompletionSignal::~CompletionSignal() {
  if (valid()) ::close(static_cast<int>(native_));
}

// Descriptor 0 is a real one; a failed eventfd gives -1.
bool CompletionSignal::valid() const { return native_ >= 0; }

void CompletionSignal::raise() const {
  const std::uint64_t one = 1;
  // A full counter is still raised, so a failed write loses nothing.
  while (::write(static_cast<int>(native_), &one, sizeof one) < 0 && errno == EINTR) {
  }
}

// One read takes the whole counter: after three raises it returns 3 and leaves 0. With nothing
// raised it fails with EAGAIN, which ends the loop.
void CompletionSignal::clear() const {
  std::uint64_t count = 0;
  while (::read(static_cast<int>(native_), &count, sizeof count) < 0 && errno == EINTR) {
  }
}

// Polling leaves the counter as it is, so later waits return at once until clear().
void CompletionSignal::wait() const {
  pollfd raised{static_cast<int>(native_), POLLIN, 0};
  while (::poll(&raised, 1, -1) < 0 && errno == EINTR) {
  }
}

#endif

}  // namespace sudoku
