// The program's entry point: the two boards live here for the whole run.
#include <iostream>

#include "console/dialogue.h"
#include "engine/board.h"

int main() {
  CandidateCube a;  // the main board's cube
  Grid b;           // the main board's grid, filled from the input
  CandidateCube c;  // the trial board's cube
  Grid d;           // the trial board's grid
  return run_dialogue(std::cin, std::cout, std::cerr, a, b, c, d);
}
