// When a run waits for Enter before it ends: each console situation a Windows program meets.
#include "io/exit_pause.h"

#include <gtest/gtest.h>

namespace sudoku {

namespace {

struct Situation {
  const char* name;
  ConsoleSituation console;
  bool waits;
};

// processes, input is the console, output is the console, the console has a window
const Situation kSituations[] = {
    {"started from Explorer", {1, true, true, true}, true},
    {"typed in a console window the user opened", {2, true, true, true}, false},
    {"run by a batch file in that window", {3, true, true, true}, false},
    {"input from a file, in a console of its own", {1, false, true, true}, false},
    {"output to a file, in a console of its own", {1, true, false, true}, false},
    {"both redirected, in a console of its own", {1, false, false, true}, false},
    {"a console made without a window", {1, true, true, false}, false},
    {"no console at all", {0, false, false, false}, false},
};

TEST(ExitPauseTest, WaitsOnlyInAConsoleOfItsOwnThatSomeoneCanSee) {
  for (const Situation& situation : kSituations) {
    EXPECT_EQ(waits_before_exit(situation.console), situation.waits) << situation.name;
  }
}

}  // namespace

}  // namespace sudoku
