// sudoku-batch answers each line as it comes: a line written into its standard input, through a
// pipe or a pseudo-terminal, has its answer read back before the input is closed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sudoku {

namespace {

const std::string kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
constexpr int kWaitMs = 10000;

// The next line from `fd`, without its line end (LF, or the CR LF of a terminal); false when
// none comes within the wait.
bool read_line(int fd, std::string& line) {
  line.clear();
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, kWaitMs) <= 0) return false;
    char ch = 0;
    if (::read(fd, &ch, 1) != 1) return false;
    if (ch == '\n') break;
    if (ch != '\r') line += ch;
  }
  return true;
}

bool write_all(int fd, const std::string& text) {
  return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// The program's exit status once it has ended, or -1 when it has not ended within the wait.
int exit_status(pid_t pid) {
  for (int waited = 0; waited < kWaitMs; waited += 10) {
    int status = 0;
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (ended < 0) return -1;
    ::usleep(10000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  return -1;
}

// Starts the program with `in` as its standard input and `out` as its standard output; its
// standard error goes nowhere, so that no progress line shows.
pid_t start(int in, int out, bool own_terminal) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (own_terminal) ::setsid();
  const int null = ::open("/dev/null", O_WRONLY);
  ::dup2(in, STDIN_FILENO);
  ::dup2(out, STDOUT_FILENO);
  ::dup2(null, STDERR_FILENO);
  ::execl(SUDOKU_BATCH_PROGRAM, SUDOKU_BATCH_PROGRAM, "--jobs", "2", static_cast<char*>(nullptr));
  ::_exit(127);
}

// Each line gets its answer while the input stays open, and the run ends with status 0 once
// the input ends.
void expect_answers_at_once(int to_program, int from_program) {
  const std::string solved = kSolution + " " + kSolution;
  std::string line;
  ASSERT_TRUE(write_all(to_program, kPuzzle + "\n"));
  ASSERT_TRUE(read_line(from_program, line)) << "no answer to the first line";
  EXPECT_EQ(line, solved);
  ASSERT_TRUE(write_all(to_program, "# note\n" + kPuzzle + "\n"));
  ASSERT_TRUE(read_line(from_program, line)) << "no answer to the comment";
  EXPECT_EQ(line, "# note");
  ASSERT_TRUE(read_line(from_program, line)) << "no answer to the second puzzle";
  EXPECT_EQ(line, solved);
}

// Whether this process may make a pipe's buffer 1 MiB.
bool wide_pipes_allowed() {
  if (::geteuid() == 0) return true;
  std::FILE* limit = std::fopen("/proc/sys/fs/pipe-max-size", "r");
  if (limit == nullptr) return false;
  long bytes = 0;
  const bool read = std::fscanf(limit, "%ld", &bytes) == 1;
  std::fclose(limit);
  return read && bytes >= 1 << 20;
}

TEST(BatchAnswer, OnAPipe) {
  std::signal(SIGPIPE, SIG_IGN);
  int in[2];
  int out[2];
  ASSERT_EQ(::pipe2(in, O_CLOEXEC), 0);  // the program holds only the ends it is given
  ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
  const pid_t pid = start(in[0], out[1], false);
  ASSERT_GT(pid, 0);
  ::close(in[0]);
  ::close(out[1]);
  expect_answers_at_once(in[1], out[0]);
  // Once it reads, its input pipe holds 1 MiB, so that a writer of small blocks seldom waits,
  // where the system lets a user ask for that much (fs.pipe-max-size).
  if (wide_pipes_allowed()) {
    EXPECT_EQ(::fcntl(in[1], F_GETPIPE_SZ), 1 << 20);
  }
  ::close(in[1]);
  EXPECT_EQ(exit_status(pid), 0);
  ::close(out[0]);
}

TEST(BatchAnswer, OnAPseudoTerminal) {
  std::signal(SIGPIPE, SIG_IGN);
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  // As a user types, a line at a time, but without the echo, so that only answers come back.
  termios settings{};
  ASSERT_EQ(::tcgetattr(terminal, &settings), 0);
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  ASSERT_EQ(::tcsetattr(terminal, TCSANOW, &settings), 0);
  const pid_t pid = start(terminal, terminal, true);
  ASSERT_GT(pid, 0);
  ::close(terminal);
  expect_answers_at_once(master, master);
  ASSERT_TRUE(write_all(master, std::string(1, static_cast<char>(settings.c_cc[VEOF]))));
  EXPECT_EQ(exit_status(pid), 0);
  ::close(master);
}

}  // namespace

}  // namespace sudoku
