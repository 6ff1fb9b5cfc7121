/* The fixed schedule of the sudoku programs as a C library: the deterministic pass and the one
 * two-way guess, over puzzles in caller-owned buffers, giving the grids that sudoku-batch
 * prints. It keeps nothing between calls and allocates nothing that the caller must free, and
 * every function may be called from many threads at once. See sudoku_schedule(3). */
#ifndef SUDOKU_SCHEDULE_H_
#define SUDOKU_SCHEDULE_H_

#include <stddef.h> /* NOLINT(modernize-deprecated-headers): a C header */

#ifdef __cplusplus
extern "C" {
#endif

/* The bytes of a puzzle and of each result grid: the 81 cells, row by row. */
#define SUDOKU_SCHEDULE_CELLS 81

/* What sudoku_schedule_run returns for one puzzle. */
#define SUDOKU_SCHEDULE_RANDOM 1    /* both results written, the random one found */
#define SUDOKU_SCHEDULE_NO_RANDOM 0 /* both written, `random` all '0': the guess failed */
#define SUDOKU_SCHEDULE_BAD (-1)    /* the puzzle is bad: nothing written */

/* Runs the schedule on one puzzle: exactly 81 bytes at `puzzle`, '1' to '9' for a given and '0'
 * or '.' for an empty cell, with no NUL needed. A NUL or any other byte makes the puzzle bad,
 * and nothing past that byte is read. Writes the deterministic and the random result as 81
 * digits each ('0' for an empty cell, no NUL) and returns SUDOKU_SCHEDULE_RANDOM or
 * SUDOKU_SCHEDULE_NO_RANDOM; returns SUDOKU_SCHEDULE_BAD for a bad puzzle. Runs on the calling
 * thread. */
int sudoku_schedule_run(const char *puzzle, char *deterministic, char *random);

/* Runs the schedule on `count` puzzles stored 81 bytes apart, writing each one's results 81
 * bytes apart in `deterministic` and `random` and what sudoku_schedule_run would return for it
 * in `status[i]` (`status` must not be NULL); a bad puzzle's results are left as they were. Runs
 * on up to `threads` threads, the calling one among them (0: one per core), which share the
 * puzzles in chunks as sudoku-batch's workers do and have all ended when the call returns.
 * Returns the number of bad puzzles. With a `count` of 0 nothing is read or written. */
size_t sudoku_schedule_run_many(const char *puzzles, size_t count, char *deterministic,
                                char *random, signed char *status, unsigned threads);

/* The version, the same as `sudoku-batch --version` shows, such as "1.0". */
const char *sudoku_schedule_version(void);

/* The build of the engine that this processor runs, chosen when the library is first used:
 * "base", "AVX2" or "AVX-512". */
const char *sudoku_schedule_engine(void);

#ifdef __cplusplus
}
#endif

#endif /* SUDOKU_SCHEDULE_H_ */
