/* The floor for one console run: the same input and output as the program, with no solving.
   It reads the 81 integers with scanf and writes a full run's bytes with printf, the input
   grid standing in for both results, flushing every line. */
#include <stdio.h>

static const char kPrompt[] = "\xC7\xEB\xCA\xE4\xC8\xEB\xB3\xF5\xCA\xBC\xBE\xD8\xD5\xF3\xA3\xBA";
static const char kDeterministic[] =
    "\xBC\xC6\xCB\xE3\xBB\xFA\xB5\xC4\xC8\xB7\xB6\xA8\xD0\xD4\xBD\xE1\xB9\xFB\xCE\xAA";
static const char kRandom[] =
    "\xBC\xC6\xCB\xE3\xBB\xFA\xB5\xC4\xCB\xE6\xBB\xFA\xD0\xD4\xBD\xE1\xB9\xFB\xCE\xAA";

static void print_block(const char* heading, int grid[81]) {
  printf("%s\n", heading);
  fflush(stdout);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) printf("%d ", grid[r * 9 + c]);
    printf("\n");
    fflush(stdout);
  }
  printf("\n");
  fflush(stdout);
}

int main(void) {
  int grid[81];
  printf("%s\n", kPrompt);
  fflush(stdout);
  for (int i = 0; i < 81; ++i) {
    if (scanf("%d", &grid[i]) != 1) return 1;
  }
  printf("\n");
  fflush(stdout);
  print_block(kDeterministic, grid);
  print_block(kRandom, grid);
  return 0;
}
