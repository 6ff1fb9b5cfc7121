// What a worker thread raises when it has solved a chunk, in a form the reading thread can wait
// for together with its input: an eventfd on Linux, an event on Windows.
#ifndef SUDOKU_BATCH_COMPLETION_SIGNAL_H_
#define SUDOKU_BATCH_COMPLETION_SIGNAL_H_

#include <cstdint>

namespace sudoku {

class CompletionSignal {
 public:
  CompletionSignal();
  CompletionSignal(const CompletionSignal&) = delete;
  CompletionSignal& operator=(const CompletionSignal&) = delete;
  ~CompletionSignal();

  // Whether the system gave one; without it the reading thread waits for the workers alone.
  bool valid() const;
  // From any thread: wakes a wait, or the next one.
  void raise() const;
  // By the waiting thread, before it looks at what is done: a raise after it wakes the next wait.
  void clear() const;
  // Until raised.
  void wait() const;
  // For waits on it beside the input: the descriptor that polls readable while it is raised, or
  // on Windows the event's handle.
  std::intptr_t native() const { return native_; }

 private:
  std::intptr_t native_;
};

}  // namespace sudoku

#endif  // SUDOKU_BATCH_COMPLETION_SIGNAL_H_
