// sudoku-batch: the console program's schedule over whole collections of puzzles, one line per
// puzzle, on every core.
#include <fcntl.h>
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <thread>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#endif

#include "batch/batch_run.h"
#include "command_names.h"
#include "io/character_names.h"
#include "io/error_words.h"
#include "io/fd_io.h"
#include "io/io_error.h"
#include "io/standard_descriptors.h"
#include "io/terminal.h"
#include "sudoku_version.h"

namespace sudoku {

namespace {

// More threads than this would only hold more chunks in memory: no machine solves faster with
// them, and each holds its share of the chunks in flight.
constexpr unsigned kMostJobs = 256;

constexpr char kUsage[] =
    "Usage: " SUDOKU_BATCH_COMMAND
    " [OPTIONS] [FILE...]\n"
    "Solve every puzzle of the FILEs, or of standard input when there are none or a FILE is\n"
    "'-', by the schedule of " SUDOKU_COMMAND
    "(1), and print one line per input line, in input order.\n"
    "\n"
    "An input line holds a puzzle in its first token: 81 characters, a digit for a given and\n"
    "0 or '.' for an empty cell, ended by a blank, ',' or ';'; the rest of the line is\n"
    "ignored. Its output line is the deterministic grid as 81 digits, a space, and the random\n"
    "grid as 81 digits, or '-' when there is none; 0 marks an empty cell. Comments ('#' after\n"
    "any blanks) and a first line without a digit (a header) are copied through, a blank line\n"
    "gives an empty line; a line without a puzzle gives '?' and a message on standard error.\n"
    "A grid on nine lines, one row of nine cells a line, is one puzzle too.\n"
    "\n"
    "Options:\n"
    "  -j, --jobs N   solve on N threads, 1 to 256 (default: one per core)\n"
    "      --field F  read the puzzle from field F of CSV lines (fields parted by ',', ';'\n"
    "                 or tabs, quotes taken off): its number from 1, or its name in the\n"
    "                 first line, such as 'puzzle'\n"
    "      --json     write JSON Lines: for each puzzle, or line without one, an object\n"
    "                 with its line, puzzle, grids, their empty cells and the error\n"
    "      --stats    write a summary to standard error at the end\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when every line held a puzzle or was copied, 1 when some line held no\n"
    "puzzle, 2 when an input could not be read, the output could not be written, or memory\n"
    "ran out.\n";

constexpr char kVersion[] = SUDOKU_BATCH_COMMAND " " SUDOKU_VERSION "\n";

// Inputs on file descriptors, read as bytes.
class FdInput final : public BatchInput {
 public:
  FdInput(int fd, bool owned) : fd_(fd), owned_(owned) {}
  FdInput(const FdInput&) = delete;
  FdInput& operator=(const FdInput&) = delete;
  ~FdInput() override {
    if (owned_) ::close(fd_);
  }
  long read(char* buffer, std::size_t size) override { return read_fd(fd_, buffer, size, error_); }
  int error() const override { return error_; }
#if !defined(_WIN32)
  bool ready() override {
    pollfd input{fd_, POLLIN, 0};
    return ::poll(&input, 1, 0) > 0;
  }
  bool wait_ready(const CompletionSignal& completions) override {
    pollfd waited[] = {{fd_, POLLIN, 0}, { static_cast<int>(completions.native()), POLLIN, 0 }};
    for (;;) {
      const int count = ::poll(waited, 2, -1);
      if (count < 0 && errno == EINTR) continue;
      // A failed wait is left to the read, which says why.
      return count < 0 || waited[0].revents != 0;
    }
  }
#else
  // A file is always ready, a pipe when it holds bytes; a console is taken as pausing.
  bool ready() override {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
    if (handle == INVALID_HANDLE_VALUE) return false;
    switch (GetFileType(handle)) {
      case FILE_TYPE_DISK:
        return true;
      case FILE_TYPE_PIPE: {
        DWORD available = 0;
        return PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) != 0 &&
               available > 0;
      }
      default:
        return false;
    }
  }
  // A pipe cannot be waited for beside an event: it is looked at again every millisecond while
  // the workers' completions are waited for. A console is waited for as pausing.
  bool wait_ready(const CompletionSignal& completions) override {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
    const auto raised = reinterpret_cast<HANDLE>(completions.native());
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_PIPE)
      return BatchInput::wait_ready(completions);
    for (;;) {
      DWORD available = 0;
      // A pipe whose writer has gone reads as its end.
      if (PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) == 0 || available > 0)
        return true;
      if (WaitForSingleObject(raised, 1) == WAIT_OBJECT_0) return false;
    }
  }
#endif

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

// Which regular file a descriptor is open on; not `regular` for anything else.
struct FileIdentity {
  bool regular = false;
  std::uint64_t device = 0;
  std::uint64_t file = 0;
};

FileIdentity identify(int fd) {
#if defined(_WIN32)
  // The C library's inode numbers are all 0 here: the volume and the file index tell instead.
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  BY_HANDLE_FILE_INFORMATION info{};
  if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK ||
      GetFileInformationByHandle(handle, &info) == 0) {
    return {};
  }
  return {true, info.dwVolumeSerialNumber,
          (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
#else
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return {};
  return {true, static_cast<std::uint64_t>(status.st_dev),
          static_cast<std::uint64_t>(status.st_ino)};
#endif
}

// Opens the inputs, and refuses one that is the very file standard output writes to: reading it
// would read the results as more puzzles, without end.
class FileOpener final : public BatchOpener {
 public:
  // Standard input and output on these descriptors (standard_descriptors.h).
  FileOpener(int input, int output) : input_(input), output_(identify(output)) {}

  std::unique_ptr<BatchInput> open(const std::string& name, int& error) override {
    const bool standard = name == "-";
    const int fd = standard ? input_ : ::open(name.c_str(), O_RDONLY | kBinary);
    if (fd < 0) {
      error = errno;
      return nullptr;
    }
    if (is_output(fd)) {
      if (!standard) ::close(fd);
      error = kInputIsOutput;
      return nullptr;
    }
    widen_pipe(fd);
    return std::make_unique<FdInput>(fd, !standard);
  }
  std::int64_t size(const std::string& name) override {
    struct stat status {};
    const int result = name == "-" ? ::fstat(input_, &status) : ::stat(name.c_str(), &status);
    if (result != 0 || !S_ISREG(status.st_mode)) return -1;
    return static_cast<std::int64_t>(status.st_size);
  }

 private:
  bool is_output(int fd) const {
    if (!output_.regular) return false;
    const FileIdentity input = identify(fd);
    return input.regular && input.device == output_.device && input.file == output_.file;
  }

  int input_;
  FileIdentity output_;
};

// A usage error: the message, a hint, and status 2.
int usage_error(ByteSink& err, const std::string& message) {
  write_bytes(err, SUDOKU_BATCH_COMMAND ": " + escaped_controls(message) +
                       "\nTry '" SUDOKU_BATCH_COMMAND " --help'.\n");
  return kBatchFailed;
}

// The help or the version; a failed write is said, as for the results.
int show(ByteSink& out, ByteSink& err, std::string_view text) {
  if (write_bytes(out, text)) return kBatchSuccess;
  write_bytes(err, SUDOKU_BATCH_COMMAND ": cannot write the output: " +
                       strerror_words(write_error(out)) + "\n");
  return kBatchFailed;
}

// The number of jobs, or false with a usage error's message in `message`.
bool parse_jobs(std::string_view text, unsigned& jobs, std::string& message) {
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                   [](char ch) { return ch >= '0' && ch <= '9'; });
  if (!digits) {
    message = "not a number of jobs: '" + std::string(text) + "'";
    return false;
  }
  unsigned value = 0;
  for (const char ch : text)
    value = std::min(value * 10 + static_cast<unsigned>(ch - '0'), kMostJobs + 1);
  if (value < 1 || value > kMostJobs) {
    message = value < 1 ? "the number of jobs must be at least 1"
                        : "the number of jobs must be at most " + std::to_string(kMostJobs);
    return false;
  }
  jobs = value;
  return true;
}

// The field of --field: a number from 1, or else a name to find in each input's first line.
bool parse_field(std::string_view text, BatchOptions& options, std::string& message) {
  if (text.empty()) {
    message = "option '--field' needs a number or a name";
    return false;
  }
  const bool digits =
      std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  if (!digits) {
    options.field_name = text;
    options.field = 0;
    return true;
  }
  constexpr std::size_t kMostFields = 1000000;
  std::size_t value = 0;
  for (const char ch : text)
    value = std::min(value * 10 + static_cast<std::size_t>(ch - '0'), kMostFields + 1);
  if (value < 1 || value > kMostFields) {
    message = value < 1 ? "fields are counted from 1"
                        : "the field number must be at most " + std::to_string(kMostFields);
    return false;
  }
  options.field = value;
  options.field_name.clear();
  return true;
}

enum LongOnly { kStats = 256, kVersionOption, kField, kJson };

constexpr option kOptions[] = {
    {"jobs", required_argument, nullptr, 'j'},
    {"field", required_argument, nullptr, kField},
    {"stats", no_argument, nullptr, kStats},
    {"json", no_argument, nullptr, kJson},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersionOption},
    {nullptr, 0, nullptr, 0},
};

// What is wrong with an option getopt_long refused: `given` is the argument it was read from,
// `option` the option's value when it is known.
std::string refused_option(std::string_view given, int option) {
  if (given.rfind("--", 0) != 0)
    return "unknown option '-" + std::string(1, static_cast<char>(option)) + "'";
  const std::size_t value = given.find('=');
  if (option != 0 && value != std::string_view::npos) {
    return "option '" + std::string(given.substr(0, value)) + "' takes no value";
  }
  // A prefix of several long options, such as "--j" of --jobs and --json.
  const std::string_view name =
      given.substr(2, value == std::string_view::npos ? std::string_view::npos : value - 2);
  std::string matches;
  int count = 0;
  for (const struct option& known : kOptions) {
    if (known.name == nullptr || std::string_view(known.name).rfind(name, 0) != 0) continue;
    matches += std::string(count++ == 0 ? "" : ", ") + "--" + known.name;
  }
  if (count > 1) {
    return "option '--" + std::string(name) + "' is ambiguous: " + matches;
  }
  return "unknown option '" + std::string(given) + "'";
}

int run(int argc, char** argv, const StandardDescriptors& standard, ByteSink& out, ByteSink& err) {
  BatchOptions options;
  options.jobs = std::clamp(std::thread::hardware_concurrency(), 1U, kMostJobs);
  opterr = 0;  // the messages below say what is wrong in this program's words
  for (;;) {
    const int choice = getopt_long(argc, argv, ":hj:", kOptions, nullptr);
    if (choice == -1) break;
    switch (choice) {
      case 'h':
        return show(out, err, kUsage);
      case kVersionOption:
        return show(out, err, kVersion);
      case kStats:
        options.stats = true;
        break;
      case kJson:
        options.json = true;
        break;
      case kField: {
        std::string message;
        if (!parse_field(optarg, options, message)) return usage_error(err, message);
        break;
      }
      case 'j': {
        std::string message;
        if (!parse_jobs(optarg, options.jobs, message)) return usage_error(err, message);
        break;
      }
      case ':': {
        // MinGW's getopt_long says a value given to an option that takes none is missing.
        const std::string_view given = argv[optind - 1];
        const std::size_t value = given.find('=');
        if (value != std::string_view::npos) {
          return usage_error(err,
                             "option '" + std::string(given.substr(0, value)) + "' takes no value");
        }
        return usage_error(err, "option '" + std::string(given) + "' needs a number" +
                                    (optopt == kField ? " or a name" : ""));
      }
      default:
        return usage_error(err, refused_option(argv[optind - 1], optopt));
    }
  }
  for (int i = optind; i < argc; ++i) options.inputs.emplace_back(argv[i]);
  // The progress line only where nobody reads the results on the same screen.
  options.progress = ::isatty(STDERR_FILENO) != 0 && ::isatty(STDOUT_FILENO) == 0;
  // Typed at a terminal, the puzzles need a word on how the input ends, or the program seems to
  // hang.
  if (options.inputs.empty() && is_terminal(standard.input)) {
#if defined(_WIN32)
    constexpr std::string_view kEnd = "Ctrl+Z and Enter";
#else
    constexpr std::string_view kEnd = "Ctrl+D";
#endif
    write_bytes(
        err, std::string(SUDOKU_BATCH_COMMAND ": reading puzzles from standard input, one a line; "
                                              "end with ") +
                 std::string(kEnd) + "\n");
  }
  FileOpener opener(standard.input, standard.output);
  return run_batch(options, opener, out, err);
}

}  // namespace

int run_program(int argc, char** argv) {
  const StandardDescriptors standard = hold_standard_descriptors();
#if defined(_WIN32)
  _setmode(STDIN_FILENO, _O_BINARY);  // the output gets CR LF line ends (io/windows_write.h)
#endif
  // The program's own words are ASCII; the names and lines it repeats from its input go out as
  // the bytes they came as, which is how kGbk is written.
  ByteSink out = descriptor_sink(standard.output, TextEncoding::kGbk);
  ByteSink err = descriptor_sink(STDERR_FILENO, TextEncoding::kGbk);
  // Nothing leaves main by an exception: memory that runs out ends the run with a word.
  try {
    return run(argc, argv, standard, out, err);
  } catch (const std::bad_alloc&) {
    write_bytes(err, std::string_view(SUDOKU_BATCH_COMMAND ": out of memory\n"));
  } catch (const std::exception& failure) {
    write_bytes(err, std::string_view(SUDOKU_BATCH_COMMAND ": "));
    write_bytes(err, std::string_view(failure.what()));
    write_bytes(err, std::string_view("\n"));
  }
  return kBatchFailed;
}

}  // namespace sudoku

int main(int argc, char** argv) { return sudoku::run_program(argc, argv); }
