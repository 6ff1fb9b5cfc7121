// A replacement of the global allocator that can refuse memory to every thread but one, for the
// tests of running out of memory on worker threads. A program that links it allocates through it.
#ifndef SUDOKU_TESTS_REFUSING_ALLOCATOR_H_
#define SUDOKU_TESTS_REFUSING_ALLOCATOR_H_

namespace sudoku {

// From now on, `operator new` throws std::bad_alloc on every thread but the calling one, until
// allow_all_threads() is called.
void refuse_other_threads();
void allow_all_threads();

}  // namespace sudoku

#endif  // SUDOKU_TESTS_REFUSING_ALLOCATOR_H_
