// The three standard descriptors as a program finds them at start. A closed one is given the
// null device, so that no descriptor the program opens later takes its number (an input opened
// as 0, or the batch program's completion signal as 1, would be read or written as standard
// input or output), and the program reads and writes a closed 0 or 1 as the invalid descriptor
// -1 instead: that fails as the closed descriptor did, and is reported as an input that cannot
// be read or an output that cannot be written.
#ifndef SUDOKU_IO_STANDARD_DESCRIPTORS_H_
#define SUDOKU_IO_STANDARD_DESCRIPTORS_H_

namespace sudoku {

// What standard input and output are read and written on.
struct StandardDescriptors {
  int input = 0;
  int output = 1;
};

// Called first in main: each of 0, 1 and 2 that is closed is opened on the null device, and the
// descriptors to read and write are returned, -1 for a closed one. A closed 2 is not reported:
// the run goes on without messages.
StandardDescriptors hold_standard_descriptors();

}  // namespace sudoku

#endif  // SUDOKU_IO_STANDARD_DESCRIPTORS_H_
