// The console program's whole standard output for a matrix, from the plain transcription's
// schedule through the program's own printing: what a run of `sudoku` in GBK must write, byte for
// byte.
#ifndef SUDOKU_REFERENCE_REFERENCE_OUTPUT_H_
#define SUDOKU_REFERENCE_REFERENCE_OUTPUT_H_

#include <string>

#include "engine/board.h"

namespace sudoku::reference {

std::string dialogue_output(const Grid& puzzle);

}  // namespace sudoku::reference

#endif  // SUDOKU_REFERENCE_REFERENCE_OUTPUT_H_
