// The batch program's inputs and output as strings, for the tests and the fuzzer: the run goes
// through the same code as the program, only the bytes come from memory.
#ifndef SUDOKU_TESTS_SUPPORT_BATCH_STRINGS_H_
#define SUDOKU_TESTS_SUPPORT_BATCH_STRINGS_H_

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <string>

#include "batch/batch_run.h"
#include "io/string_io.h"

namespace sudoku {

// Bytes from a string, `piece` at a time; a read error after `fail_after` bytes, if set. After
// every `pause_every`th read (every read, for 1) the input pauses: it does not tell that more is
// ready.
class StringInput final : public BatchInput {
 public:
  StringInput(std::string bytes, std::size_t piece, long fail_after, std::size_t pause_every)
      : bytes_(std::move(bytes)),
        piece_(piece),
        fail_after_(fail_after),
        pause_every_(pause_every) {}
  bool ready() override { return next_ < bytes_.size() && reads_ % pause_every_ != 0; }
  long read(char* buffer, std::size_t size) override {
    ++reads_;
    if (fail_after_ >= 0 && next_ >= static_cast<std::size_t>(fail_after_)) return -1;
    std::size_t count = std::min({size, piece_, bytes_.size() - next_});
    if (fail_after_ >= 0) count = std::min(count, static_cast<std::size_t>(fail_after_) - next_);
    bytes_.copy(buffer, count, next_);
    next_ += count;
    return static_cast<long>(count);
  }
  int error() const override { return EIO; }

 private:
  std::string bytes_;
  std::size_t piece_;
  long fail_after_;
  std::size_t pause_every_;
  std::size_t next_ = 0;
  std::size_t reads_ = 0;
};

// Inputs by name; a name that is not there cannot be opened.
class StringOpener final : public BatchOpener {
 public:
  std::map<std::string, std::string> files;
  std::size_t piece = 1 << 16;  // how much one read gives at most
  std::size_t pause_every = 1;  // reads between pauses
  std::map<std::string, long> fail_after;

  std::unique_ptr<BatchInput> open(const std::string& name, int& error) override {
    const auto file = files.find(name);
    if (file == files.end()) {
      error = ENOENT;
      return nullptr;
    }
    const auto failing = fail_after.find(name);
    return std::make_unique<StringInput>(
        file->second, piece, failing == fail_after.end() ? -1 : failing->second, pause_every);
  }
  std::int64_t size(const std::string& name) override {
    const auto file = files.find(name);
    return file == files.end() ? -1 : static_cast<std::int64_t>(file->second.size());
  }
};

// What a whole run gave: its exit status, its output and its messages.
struct BatchResult {
  int status;
  std::string out;
  std::string err;
};

// The batch program run on `opener`'s inputs with `options`.
inline BatchResult run_batch_on(const BatchOptions& options, StringOpener& opener) {
  ByteSink out;
  ByteSink err;
  const int status = run_batch(options, opener, out, err);
  return {status, out.text, err.text};
}

}  // namespace sudoku

#endif  // SUDOKU_TESTS_SUPPORT_BATCH_STRINGS_H_
