// The repeated-given warning, in a file of its own: the console's header for it and the trace's
// each name a unit kind of their own.
#include "web/page_warning.h"

#include "console/repeated_given.h"

std::string repeated_given_words(const Grid& puzzle, TextLanguage language) {
  const RepeatedGiven repeat = find_repeated_given(puzzle);
  return repeat.found ? repeated_given_warning(repeat, language) : std::string();
}
