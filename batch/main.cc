// sudoku-batch: the console program's schedule over whole collections of puzzles, one line per
// puzzle, on every core.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#if defined(_WIN32)
#include <io.h>
#endif

#include "batch/batch_run.h"
#include "console/fd_io.h"

namespace {

constexpr char kUsage[] =
    "Usage: sudoku-batch [OPTIONS] [FILE...]\n"
    "Solve every puzzle of the FILEs, or of standard input when there are none or a FILE is\n"
    "'-', by the schedule of sudoku(1), and print one line per input line, in input order.\n"
    "\n"
    "An input line holds a puzzle in its first token: 81 characters, a digit for a given and\n"
    "0 or '.' for an empty cell; the rest of the line is ignored. Its output line is the\n"
    "deterministic grid as 81 digits, a space, and the random grid as 81 digits, or '-' when\n"
    "there is none; 0 marks an empty cell. Empty lines and lines starting with '#' are copied\n"
    "through; a line without a puzzle gives '?' and a message on standard error.\n"
    "\n"
    "Options:\n"
    "  -j, --jobs N   solve on N threads (default: one per core)\n"
    "      --stats    write a summary to standard error at the end\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when every line held a puzzle or was copied, 1 when some line held no\n"
    "puzzle, 2 when an input could not be read or the output could not be written.\n";

constexpr char kVersion[] = "sudoku-batch 1.0\n";

// Inputs on file descriptors, read as bytes.
class FdInput final : public BatchInput {
 public:
  FdInput(int fd, bool owned) : fd_(fd), owned_(owned) {}
  FdInput(const FdInput&) = delete;
  FdInput& operator=(const FdInput&) = delete;
  ~FdInput() override {
    if (owned_) ::close(fd_);
  }
  long read(char* buffer, std::size_t size) override {
    for (;;) {
      const auto count = ::read(fd_, buffer, static_cast<unsigned>(size));
      if (count >= 0) return static_cast<long>(count);
      if (errno != EINTR) {
        error_ = errno;
        return -1;
      }
    }
  }
  int error() const override { return error_; }

 private:
  int fd_;
  bool owned_;
  int error_ = 0;
};

#if defined(_WIN32)
constexpr int kBinary = O_BINARY;
#else
constexpr int kBinary = 0;
#endif

class FileOpener final : public BatchOpener {
 public:
  std::unique_ptr<BatchInput> open(const std::string& name, int& error) override {
    if (name == "-") return std::make_unique<FdInput>(STDIN_FILENO, false);
    const int fd = ::open(name.c_str(), O_RDONLY | kBinary);
    if (fd < 0) {
      error = errno;
      return nullptr;
    }
    return std::make_unique<FdInput>(fd, true);
  }
  std::int64_t size(const std::string& name) override {
    struct stat status {};
    const int result = name == "-" ? ::fstat(STDIN_FILENO, &status) : ::stat(name.c_str(), &status);
    if (result != 0 || !S_ISREG(status.st_mode)) return -1;
    return static_cast<std::int64_t>(status.st_size);
  }
};

// A usage error: the message, a hint, and status 2.
int usage_error(ByteSink& err, const std::string& message) {
  err.write("sudoku-batch: " + message + "\nTry 'sudoku-batch --help'.\n");
  return kBatchFailed;
}

bool parse_jobs(std::string_view text, unsigned& jobs) {
  if (text.empty() || text.size() > 6) return false;
  unsigned value = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return false;
    value = value * 10 + static_cast<unsigned>(ch - '0');
  }
  if (value == 0) return false;
  jobs = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
  _setmode(STDIN_FILENO, _O_BINARY);  // the output stays in text mode, with CR LF line ends
#endif
  FdSink out(STDOUT_FILENO);
  FdSink err(STDERR_FILENO);
  BatchOptions options;
  options.jobs = std::max(std::thread::hardware_concurrency(), 1U);
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (options_done || arg == "-" || arg.empty() || arg[0] != '-') {
      options.inputs.emplace_back(arg);
    } else if (arg == "--") {
      options_done = true;
    } else if (arg == "-h" || arg == "--help") {
      return out.write(kUsage) ? kBatchSuccess : kBatchFailed;
    } else if (arg == "--version") {
      return out.write(kVersion) ? kBatchSuccess : kBatchFailed;
    } else if (arg == "--stats") {
      options.stats = true;
    } else if (arg == "-j" || arg == "--jobs" || arg.rfind("--jobs=", 0) == 0) {
      std::string_view value;
      if (arg.size() > 7 && arg[6] == '=') {
        value = arg.substr(7);
      } else if (i + 1 < argc) {
        value = argv[++i];
      } else {
        return usage_error(err, "option '" + std::string(arg) + "' needs a number");
      }
      if (!parse_jobs(value, options.jobs)) {
        return usage_error(err, "not a number of jobs: '" + std::string(value) + "'");
      }
    } else {
      return usage_error(err, "unknown option '" + std::string(arg) + "'");
    }
  }
  options.progress = ::isatty(STDERR_FILENO) != 0;
  FileOpener opener;
  return run_batch(options, opener, out, err);
}
