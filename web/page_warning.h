// The warning `sudoku` gives for givens that already repeat a digit, for the page to show.
#ifndef SUDOKU_WEB_PAGE_WARNING_H_
#define SUDOKU_WEB_PAGE_WARNING_H_

#include <string>

#include "console/text_language.h"
#include "engine/board.h"

// The warning for the first repeated given, or an empty string when no given repeats.
std::string repeated_given_words(const Grid& puzzle, TextLanguage language);

#endif  // SUDOKU_WEB_PAGE_WARNING_H_
