// sudoku-explain: the console program's schedule on one matrix, with every sweep, step and guess
// explained, for the people who learn from it.
#include <fcntl.h>
#include <getopt.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "batch/batch_lines.h"
#include "command_names.h"
#include "console/dialogue.h"
#include "console/message_template.h"
#include "console/schedule.h"
#include "console/schedule_trace.h"
#include "console/texts.h"
#include "explain/explain_output.h"
#include "explain/explanation.h"
#include "io/character_names.h"
#include "io/encoding.h"
#include "io/error_words.h"
#include "io/exit_pause.h"
#include "io/fd_io.h"
#include "io/language.h"
#include "io/standard_descriptors.h"
#include "io/string_io.h"
#include "io/terminal.h"
#include "io/utf16.h"
#include "sudoku_version.h"

namespace sudoku {

namespace {

constexpr int kExitFailed = 2;  // output that could not be written, or a usage error
// Its texts are those of sudoku-utf8, in the language asked for.
constexpr TextEncoding kEncoding = TextEncoding::kUtf8;

// The usage in each language, %T standing for the name the commands are installed under.
// Every line fits 80 columns with the longest installed name, the Debian package's.
constexpr char kUsageChinese[] =
    "用法：%T-explain [选项] [文件]\n"
    "从文件（不给文件或给 - 时为标准输入）读入初始矩阵\n"
    "（%T(1) 能读的各种形式都可以），\n"
    "按 %T(1) 的固定步骤求解，并逐轮说明：每一轮新填的数字和填它\n"
    "的步骤、试填的格子和结果、每个结果是什么，最后是\n"
    "与 %T-utf8 相同的两个结果块。\n"
    "\n"
    "求解的步骤：先在盘面上推 10 轮。每一轮里，第 1、2 步按已填的数字排除候选数；第\n"
    "3 到 6 步填入这时已确定的数字：第 3 步填只剩一个候选数的格子（唯一余数），第 4、\n"
    "5、6 步填在一行、一列或一宫里只有一个位置的数字（行摒除、列摒除、宫摒除）。第\n"
    "3 到 6 步读的都是第 1、2 步留下的候选数，所以一轮里新填的数字要到下一轮才从同\n"
    "行、同列、同宫的候选数里排除。10 轮之后试填一次：在第一个只剩两个候选数的格子\n"
    "上，先在副本上填较大的，有重复的数字再在原盘面上填较小的，各再推 10 轮；试填的\n"
    "结果只检查有没有重复的数字。\n"
    "\n"
    "选项：\n"
    "      --lang=zh|en     说明所用的语言（默认 zh，中文）\n"
    "      --color[=WHEN]   WHEN 为 auto（默认，只在终端上用颜色）、always 或\n"
    "                       never；也遵从 NO_COLOR 环境变量\n"
    "      --candidates     每一轮之后再列出各格的候选数\n"
    "      --no-intro       开头不写求解的步骤\n"
    "      --json           改为输出 JSON Lines（格式见 %T-explain(1)）\n"
    "      --puzzle N       说明第 N 个数独，按 %T-batch 的读法计数\n"
    "  -h, --help           显示本帮助并退出\n"
    "      --version        显示版本并退出\n"
    "\n"
    "退出状态：0 成功，1 输入有误，2 无法写出输出或用法有误。\n";

constexpr char kUsageEnglish[] =
    "Usage: %T-explain [OPTIONS] [FILE]\n"
    "Read the initial matrix from FILE (standard input without one, or for -),\n"
    "in any form that %T(1)\n"
    "reads, solve it by the schedule of %T(1), and explain it sweep by\n"
    "sweep: the digits each sweep placed and the step that placed them, the guess and\n"
    "its outcome, what each result is, and finally the two result blocks as\n"
    "%T-utf8 prints them.\n"
    "\n"
    "How the schedule works: 10 sweeps over the board. In each, steps 1 and 2 strike\n"
    "out the candidates that the placed digits rule out; steps 3 to 6 then place\n"
    "what is forced: step 3 a cell's only candidate (a naked single), steps 4, 5 and\n"
    "6 a digit's only place in a row, a column or a box (a hidden single), all\n"
    "reading the candidates as steps 1 and 2 left them. Then one guess at the first\n"
    "cell with exactly two candidates: the larger on a copy, and if that ends with a\n"
    "repeated digit the smaller on the main board, each followed by 10 sweeps and\n"
    "checked only for repeated digits.\n"
    "\n"
    "Options:\n"
    "      --lang=zh|en     the language of the explanation (default zh, Chinese)\n"
    "      --color[=WHEN]   WHEN is auto (the default: colour on a terminal only),\n"
    "                       always or never; the NO_COLOR environment variable is\n"
    "                       honoured\n"
    "      --candidates     also show every cell's candidates after each sweep\n"
    "      --no-intro       leave out how the schedule works at the head\n"
    "      --json           write JSON Lines instead (the format is in\n"
    "                       %T-explain(1))\n"
    "      --puzzle N       explain the N-th puzzle, counted as %T-batch reads\n"
    "  -h, --help           show this help and exit\n"
    "      --version        show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when the matrix could not be read, 2 when the\n"
    "output could not be written or the command line is wrong.\n";

constexpr char kVersion[] = SUDOKU_EXPLAIN_COMMAND " " SUDOKU_VERSION "\n";

enum class Colour { kAuto, kAlways, kNever };

struct Arguments {
  ExplainOptions options;
  Colour colour = Colour::kAuto;
  bool json = false;
  bool help = false;
  bool version = false;
  std::string error;  // a usage error, in the language asked for
  // The FILE operand ("-" for standard input), and the puzzle of it to explain, from 1; with
  // neither, the matrix is read from standard input as sudoku reads it.
  bool has_file = false;
  std::string file;
  std::uint64_t puzzle = 0;
};

// What is wrong with the command line, as sudoku-batch says it of its own.
enum class UsageFault { kUnknown, kBadValue, kAmbiguous, kTakesNoValue, kNeedsValue };

// "unknown option '--x'" and the like, in the language of the run; `names` lists the options an
// ambiguous abbreviation could be.
std::string usage_message(Language language, UsageFault fault, std::string_view arg,
                          std::string_view names) {
  const bool chinese = language == Language::kChinese;
  std::string quoted = chinese ? "“" : "'";
  quoted += escaped_controls(arg);
  quoted += chinese ? "”" : "'";
  if (chinese) {
    switch (fault) {
      case UsageFault::kUnknown:
        return "未知的选项" + quoted;
      case UsageFault::kBadValue:
        return "选项的值不对：" + quoted;
      case UsageFault::kAmbiguous:
        return "选项" + quoted + "有歧义，可以是 " + std::string(names);
      case UsageFault::kTakesNoValue:
        return "选项" + quoted + "不带值";
      case UsageFault::kNeedsValue:
        return "选项" + quoted + "需要一个值";
    }
  }
  switch (fault) {
    case UsageFault::kUnknown:
      return "unknown option " + quoted;
    case UsageFault::kBadValue:
      return "invalid value in option " + quoted;
    case UsageFault::kAmbiguous:
      return "option " + quoted + " is ambiguous; possibilities: " + std::string(names);
    case UsageFault::kTakesNoValue:
      return "option " + quoted + " takes no value";
    case UsageFault::kNeedsValue:
      return "option " + quoted + " needs a value";
  }
  return {};
}

enum LongOnly { kLang = 256, kColour, kCandidates, kNoIntro, kJson, kVersionOption, kPuzzle };

// Read by getopt_long, as sudoku-batch reads its own: the last of an option wins, `--` ends the
// options, and an abbreviation that names one option is that option.
constexpr option kOptions[] = {
    {"lang", required_argument, nullptr, kLang},
    {"color", optional_argument, nullptr, kColour},
    {"colour", optional_argument, nullptr, kColour},
    {"candidates", no_argument, nullptr, kCandidates},
    {"no-intro", no_argument, nullptr, kNoIntro},
    {"json", no_argument, nullptr, kJson},
    {"puzzle", required_argument, nullptr, kPuzzle},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersionOption},
    {nullptr, 0, nullptr, 0},
};

// The options that the long option `given` ("--c", "--c=x") abbreviates, as "--candidates,
// --color", when they are more than one and do more than one thing; else empty. getopt_long
// calls it unknown either way.
std::string ambiguous_names(std::string_view given) {
  const std::string_view name = given.substr(2, given.find('=') - 2);
  std::string names;
  int first_value = 0;
  bool differ = false;
  for (const option* o = kOptions; o->name != nullptr; ++o) {
    const std::string_view full = o->name;
    if (full == name) return {};
    if (full.substr(0, name.size()) != name) continue;
    if (names.empty()) {
      first_value = o->val;
    } else {
      differ = differ || o->val != first_value;
      names += ", ";
    }
    names += "--";
    names += full;
  }
  return differ ? names : std::string();
}

// The colour that `--color=value` asks for, or false for a value it does not take.
bool parse_colour(std::string_view value, Colour& colour) {
  if (value == "auto") {
    colour = Colour::kAuto;
  } else if (value == "always" || value == "yes" || value == "force") {
    colour = Colour::kAlways;
  } else if (value == "never" || value == "no" || value == "none") {
    colour = Colour::kNever;
  } else {
    return false;
  }
  return true;
}

// The first usage error is kept and said once every option has been read, so that it is in the
// language that the last `--lang` asks for.
Arguments parse_arguments(int argc, char** argv) {
  Arguments args;
  UsageFault fault = UsageFault::kUnknown;
  std::string refused;  // the argument of the first usage error
  std::string names;    // for an ambiguous one
  const auto refuse = [&](UsageFault kind, std::string_view arg, std::string_view candidates = {}) {
    if (!refused.empty()) return;
    fault = kind;
    refused = arg;
    names = candidates;
  };
  opterr = 0;  // the messages below say what is wrong in this program's words
  optind = 1;
  for (;;) {
    const int choice = getopt_long(argc, argv, ":h", kOptions, nullptr);
    if (choice == -1) break;
    // The argument the option was read from; for a value given apart, the option before it.
    const std::string_view given = argv[optind - 1];
    const bool apart = optarg != nullptr && optarg == argv[optind - 1] && optind >= 2;
    switch (choice) {
      case 'h':
        args.help = true;
        break;
      case kVersionOption:
        args.version = true;
        break;
      case kJson:
        args.json = true;
        break;
      case kCandidates:
        args.options.candidates = true;
        break;
      case kNoIntro:
        args.options.summary = false;
        break;
      case kLang: {
        const std::string_view value = optarg;
        if (value == "zh" || value == "en") {
          args.options.language = value == "en" ? Language::kEnglish : Language::kChinese;
        } else {
          refuse(UsageFault::kBadValue, apart ? std::string_view(argv[optind - 2]) : given);
        }
        break;
      }
      case kPuzzle: {
        constexpr std::uint64_t kMostPuzzles = 1000000000000;
        const std::string_view value = optarg;
        std::uint64_t number = 0;
        bool digits = !value.empty();
        for (const char ch : value) {
          digits = digits && ch >= '0' && ch <= '9';
          if (digits)
            number = std::min(number * 10 + static_cast<std::uint64_t>(ch - '0'), kMostPuzzles + 1);
        }
        if (digits && number >= 1 && number <= kMostPuzzles) {
          args.puzzle = number;
        } else {
          refuse(UsageFault::kBadValue, apart ? std::string_view(argv[optind - 2]) : given);
        }
        break;
      }
      case kColour:
        if (optarg == nullptr) {
          args.colour = Colour::kAlways;
        } else if (!parse_colour(optarg, args.colour)) {
          refuse(UsageFault::kBadValue, given);
        }
        break;
      case ':': {
        // MinGW's getopt_long says a value given to an option that takes none is missing.
        const std::size_t value = given.find('=');
        if (value != std::string_view::npos) {
          refuse(UsageFault::kTakesNoValue, given.substr(0, value));
        } else {
          refuse(UsageFault::kNeedsValue, given);
        }
        break;
      }
      default: {
        if (given.rfind("--", 0) != 0) {
          // A short option is named alone, out of a group such as -hx.
          std::string option(given);
          if (optopt != 0) option = {'-', static_cast<char>(optopt)};
          refuse(UsageFault::kUnknown, option);
          break;
        }
        const std::size_t value = given.find('=');
        const std::string candidates = ambiguous_names(given);
        if (!candidates.empty()) {
          refuse(UsageFault::kAmbiguous, given.substr(0, value), candidates);
        } else if (optopt != 0 && value != std::string_view::npos) {
          refuse(UsageFault::kTakesNoValue, given.substr(0, value));
        } else {
          refuse(UsageFault::kUnknown, given);
        }
        break;
      }
    }
  }
  // One FILE at most; an argument after it is no option it knows.
  if (optind < argc) {
    args.has_file = true;
    args.file = argv[optind];
  }
  if (!refused.empty()) args.error = usage_message(args.options.language, fault, refused, names);
  if (args.error.empty() && args.has_file && optind + 1 < argc) {
    args.error = args.options.language == Language::kChinese
                     ? std::string("多余的参数“") + escaped_controls(argv[optind + 1]) + "”"
                     : std::string("extra operand '") + escaped_controls(argv[optind + 1]) + "'";
  }
  return args;
}

// Colour on `auto` only when standard output is a terminal and NO_COLOR is not set to anything.
// A Windows console is not assumed to read terminal colour sequences.
bool use_colour(Colour colour) {
  if (colour != Colour::kAuto) return colour == Colour::kAlways;
  const char* no_colour = std::getenv("NO_COLOR");
  if (no_colour != nullptr && no_colour[0] != '\0') return false;
#if defined(_WIN32)
  return false;
#else
  return is_terminal(STDOUT_FILENO);
#endif
}

int usage_error(ByteSink& err, Language language, const std::string& message) {
  if (language == Language::kChinese) {
    write_bytes(err, SUDOKU_EXPLAIN_COMMAND "：" + message +
                         "\n请用“" SUDOKU_EXPLAIN_COMMAND " --help”查看用法。\n");
  } else {
    write_bytes(err, SUDOKU_EXPLAIN_COMMAND ": " + message +
                         "\nTry '" SUDOKU_EXPLAIN_COMMAND " --help'.\n");
  }
  return kExitFailed;
}

// All of FILE ("-": standard input) into `bytes`, UTF-16 with a mark as UTF-8; false with the
// error number when it cannot be read.
bool read_whole(const std::string& file, int standard_input, std::string& bytes, int& error) {
  int fd = standard_input;
  if (file != "-") {
#if defined(_WIN32)
    fd = ::_open(file.c_str(), _O_RDONLY | _O_BINARY);
#else
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
#endif
    if (fd < 0) {
      error = errno;
      return false;
    }
  }
  FdSource in{fd};
  for (int byte = peek(in); byte != kEndOfInput; byte = advance(in)) {
    bytes += static_cast<char>(byte);
  }
  error = read_error(in);
  if (file != "-") ::close(fd);
  if (error != 0) return false;
  const Utf16Order order = utf16_mark(bytes);
  if (order != Utf16Order::kNone) {
    std::string text;
    Utf16Decoder decoder{order};
    utf16_to_utf8(decoder, bytes, text);
    finish_utf16(decoder, text);
    bytes = std::move(text);
  }
  return true;
}

// The puzzles in `bytes`, read as sudoku-batch reads its lines and grids, counted; the one
// numbered `select` (from 1) goes to `selected` when there is one.
std::uint64_t count_puzzles(std::string_view bytes, bool from_start, std::uint64_t select,
                            Grid& selected, bool& found) {
  LinesResult counted;
  counted.count_only = true;
  counted.select = select;
  process_lines(bytes, from_start ? 1 : 2, kFirstToken, false, false, counted);
  selected = counted.selected;
  found = counted.has_selected;
  return counted.stats.puzzles;
}

std::string shown_name(const std::string& file, Language language) {
  if (file == "-") return language == Language::kChinese ? "标准输入" : "(standard input)";
  return escaped_controls(file);
}

// The whole run but for the console's start and end, returning the exit status.
int explain(int argc, char** argv, const StandardDescriptors& standard) {
  FdSource in{standard.input};
  ByteSink out = descriptor_sink(standard.output, kEncoding);
  ByteSink err = descriptor_sink(STDERR_FILENO, kEncoding);
  Arguments args = parse_arguments(argc, argv);
  const Language language = args.options.language;
  const Texts& texts = texts_for(kEncoding, language);
  if (!args.error.empty()) return usage_error(err, language, args.error);
  if (args.help) {
    TemplateFields name;
    name.text = SUDOKU_COMMAND;
    if (!write_bytes(
            out,
            fill_template(language == Language::kChinese ? kUsageChinese : kUsageEnglish, name))) {
      return report_output_failure(err, out, texts);
    }
    return kExitSuccess;
  }
  if (args.version) {
    return write_bytes(out, kVersion) ? kExitSuccess : report_output_failure(err, out, texts);
  }
  args.options.colour = !args.json && use_colour(args.colour);

  const auto prompt = [&] { return args.json || write_line(out, texts.prompt); };
  CandidateCube a;  // the main board's cube
  Grid b;           // the main board's grid, filled from the input
  CandidateCube c;  // the trial board's cube
  Grid d;           // the trial board's grid
  // The console program's reading, its messages and its warning for givens that repeat a digit;
  // for a FILE, of the whole file, and with --puzzle, of the puzzle that sudoku-batch's reading
  // numbers so.
  if (args.has_file || args.puzzle > 0) {
    const std::string file = args.has_file ? args.file : "-";
    const std::string name = shown_name(file, language);
    std::string whole;
    int error = 0;
    if (!read_whole(file, standard.input, whole, error)) {
      write_bytes(err, std::string(SUDOKU_EXPLAIN_COMMAND) +
                           (language == Language::kChinese ? "：" : ": ") + name +
                           (language == Language::kChinese ? "：" : ": ") + strerror_words(error) +
                           "\n");
      return kExitFailed;
    }
    if (!prompt()) return report_output_failure(err, out, texts);
    std::string matrix;
    std::uint64_t left = 0;
    bool found = false;
    Grid selected{};
    if (args.puzzle > 0) {
      const std::uint64_t count = count_puzzles(whole, true, args.puzzle, selected, found);
      if (!found) {
        write_bytes(err, std::string(SUDOKU_EXPLAIN_COMMAND) +
                             (language == Language::kChinese
                                  ? "：" + name + " 里只有 " + std::to_string(count) + " 个数独\n"
                                  : ": " + name + " holds " + std::to_string(count) +
                                        (count == 1 ? " puzzle\n" : " puzzles\n")));
        return kExitBadInput;
      }
      left = count - args.puzzle;
      for (const auto& row : selected) {
        for (const std::int32_t value : row) matrix += static_cast<char>('0' + value);
      }
      StringSource source{matrix};
      if (!read_initial_matrix(source, err, texts, b)) return kExitBadInput;
    } else {
      StringSource source{whole};
      if (!read_initial_matrix(source, err, texts, b)) return kExitBadInput;
      // The rest of the line the matrix ended on is no puzzle of its own.
      std::string_view rest = unread(source);
      const std::size_t line_end = rest.find_first_of("\r\n");
      rest.remove_prefix(line_end == std::string_view::npos ? rest.size() : line_end + 1);
      left = count_puzzles(rest, false, 0, selected, found);
    }
    if (left > 0) {
      const std::string next = std::to_string(args.puzzle > 0 ? args.puzzle + 1 : 2);
      write_bytes(err, std::string(SUDOKU_EXPLAIN_COMMAND) +
                           (language == Language::kChinese
                                ? "：" + name + " 里后面还有 " + std::to_string(left) +
                                      " 个数独；用 --puzzle " + next + " 说明下一个\n"
                                : ": " + std::to_string(left) +
                                      (left == 1 ? " more puzzle" : " more puzzles") + " in " +
                                      name + "; --puzzle " + next + " explains the next\n"));
    }
  } else if (!prompt()) {
    return report_output_failure(err, out, texts);
  } else if (!read_initial_matrix(in, err, texts, b)) {
    // Lines pasted after a refused one would otherwise run as shell commands.
    discard_type_ahead(STDIN_FILENO);
    return kExitBadInput;
  }
  const Grid puzzle = b;
  static ScheduleTrace trace;
  const ScheduleResult result = run_schedule(a, b, c, d, trace);
  const Explanation explanation =
      build_explanation(puzzle, trace, result.deterministic, random_grid(result.random, b, d));
  if (args.json) {
    write_json_trace(out, explanation);
  } else {
    write_explanation(out, explanation, args.options);
  }
  if (!is_good(out)) return report_output_failure(err, out, texts);
  return kExitSuccess;
}

}  // namespace

int run_program(int argc, char** argv) {
  const StandardDescriptors standard = hold_standard_descriptors();
#if defined(_WIN32)
  // The input is read as bytes, so that a regular file's offset can be set back exactly; the
  // output's line ends become CR LF on the way out (io/windows_write.h).
  _setmode(STDIN_FILENO, _O_BINARY);
#endif
  const int status = explain(argc, argv, standard);
  end_console_run(kEncoding);
  return status;
}

}  // namespace sudoku

int main(int argc, char** argv) { return sudoku::run_program(argc, argv); }
