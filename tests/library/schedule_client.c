/* A user's program of the installed C library: it runs every puzzle of a file (one 81-character
 * puzzle a line) through sudoku_schedule_run_many on all cores and on three threads, and through
 * sudoku_schedule_run one by one, and writes sudoku-batch's result lines, failing when the three
 * disagree. It first holds the bad puzzles of its table to the interface: rejected, nothing
 * written, and nothing read past the bad byte, which sits before a page that cannot be read.
 * Usage: schedule_client FILE | schedule_client --version | schedule_client --engine */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sudoku_schedule.h>
#include <sys/mman.h>
#include <unistd.h>

#define CELLS SUDOKU_SCHEDULE_CELLS

static int failures = 0;

static void fail(const char *what, const char *detail) {
  fprintf(stderr, "FAIL: %s: %s\n", what, detail);
  ++failures;
}

struct BadPuzzle {
  const char *name;
  size_t at; /* the bad byte's cell */
  char byte;
};

static const struct BadPuzzle kBadPuzzles[] = {
    {"a NUL at the first cell", 0, '\0'},
    {"a NUL at cell 40", 40, '\0'},
    {"a NUL at the last cell", 80, '\0'},
    {"a letter", 17, 'x'},
    {"a space", 9, ' '},
    {"a minus sign", 3, '-'},
    {"a byte past ASCII", 60, '\xe9'},
    {"a tab", 1, '\t'},
};

static const char kGood[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

/* Each bad puzzle is placed so that its bad byte is the last readable one, before a page that
 * cannot be read: a read past it would end the program. */
static void check_bad_puzzles(void) {
  const long page = sysconf(_SC_PAGESIZE);
  char *pages =
      mmap(NULL, 2 * (size_t)page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED || mprotect(pages + page, (size_t)page, PROT_NONE) != 0) {
    fail("bad puzzles", "no guard page");
    return;
  }
  for (size_t i = 0; i < sizeof kBadPuzzles / sizeof kBadPuzzles[0]; ++i) {
    const struct BadPuzzle *bad = &kBadPuzzles[i];
    char *puzzle = pages + page - (long)bad->at - 1;
    memcpy(puzzle, kGood, bad->at);
    puzzle[bad->at] = bad->byte;
    char deterministic[CELLS], random[CELLS];
    memset(deterministic, 'x', CELLS);
    memset(random, 'x', CELLS);
    if (sudoku_schedule_run(puzzle, deterministic, random) != SUDOKU_SCHEDULE_BAD) {
      fail(bad->name, "sudoku_schedule_run took it");
    }
    signed char status = 7;
    if (sudoku_schedule_run_many(puzzle, 1, deterministic, random, &status, 2) != 1 ||
        status != SUDOKU_SCHEDULE_BAD) {
      fail(bad->name, "sudoku_schedule_run_many took it");
    }
    for (int cell = 0; cell < CELLS; ++cell) {
      if (deterministic[cell] != 'x' || random[cell] != 'x') {
        fail(bad->name, "a result was written");
        break;
      }
    }
  }
  munmap(pages, 2 * (size_t)page);
}

static char *read_puzzles(const char *name, size_t *count) {
  FILE *file = fopen(name, "r");
  if (file == NULL) return NULL;
  size_t room = 1024;
  char *puzzles = malloc(room * CELLS);
  char line[256];
  *count = 0;
  while (puzzles != NULL && fgets(line, sizeof line, file) != NULL) {
    if (strcspn(line, " \r\n") != CELLS) continue;
    if (*count == room) {
      room *= 2;
      char *more = realloc(puzzles, room * CELLS);
      if (more == NULL) free(puzzles);
      puzzles = more;
      if (puzzles == NULL) break;
    }
    memcpy(puzzles + *count * CELLS, line, CELLS);
    ++*count;
  }
  fclose(file);
  return puzzles;
}

int main(int argc, char **argv) {
  if (argc == 2 && strcmp(argv[1], "--version") == 0) return puts(sudoku_schedule_version()) < 0;
  if (argc == 2 && strcmp(argv[1], "--engine") == 0) return puts(sudoku_schedule_engine()) < 0;
  if (argc != 2) {
    fputs("usage: schedule_client FILE\n", stderr);
    return 2;
  }
  check_bad_puzzles();
  size_t count = 0;
  char *puzzles = read_puzzles(argv[1], &count);
  if (puzzles == NULL || count == 0) {
    fail(argv[1], "no puzzles");
    return 1;
  }
  char *grids = malloc(6 * count * CELLS);
  signed char *status = malloc(2 * count);
  if (grids == NULL || status == NULL) return 1;
  char *deterministic = grids, *random = grids + count * CELLS;
  char *deterministic_3 = grids + 2 * count * CELLS, *random_3 = grids + 3 * count * CELLS;
  char *deterministic_1 = grids + 4 * count * CELLS, *random_1 = grids + 5 * count * CELLS;
  if (sudoku_schedule_run_many(puzzles, count, deterministic, random, status, 0) != 0 ||
      sudoku_schedule_run_many(puzzles, count, deterministic_3, random_3, status + count, 3) != 0) {
    fail(argv[1], "sudoku_schedule_run_many found a bad puzzle");
  }
  for (size_t i = 0; i < count; ++i) {
    const size_t at = i * CELLS;
    const int found = sudoku_schedule_run(puzzles + at, deterministic_1 + at, random_1 + at);
    if (found != status[i] || found != status[count + i] ||
        memcmp(deterministic + at, deterministic_1 + at, CELLS) != 0 ||
        memcmp(random + at, random_1 + at, CELLS) != 0 ||
        memcmp(deterministic + at, deterministic_3 + at, CELLS) != 0 ||
        memcmp(random + at, random_3 + at, CELLS) != 0) {
      char line[CELLS + 1];
      memcpy(line, puzzles + at, CELLS);
      line[CELLS] = '\0';
      fail("the two functions or thread counts disagree on", line);
    }
    if (found == SUDOKU_SCHEDULE_NO_RANDOM && strspn(random + at, "0") < CELLS) {
      fail("no random result, but not all '0'", "");
    }
    printf("%.81s %.81s\n", deterministic + at,
           found == SUDOKU_SCHEDULE_RANDOM ? random + at : "-");
  }
  free(grids);
  free(status);
  free(puzzles);
  return failures != 0;
}
