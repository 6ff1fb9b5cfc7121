// Standard input as a terminal: whether it is one, and dropping what was typed ahead, so that
// lines pasted after a refused one do not reach the shell as commands.
#ifndef SUDOKU_IO_TERMINAL_H_
#define SUDOKU_IO_TERMINAL_H_

namespace sudoku {

bool is_terminal(int fd);

// Discards the input typed or pasted into the terminal and not read yet; nothing elsewhere.
void discard_type_ahead(int fd);

}  // namespace sudoku

#endif  // SUDOKU_IO_TERMINAL_H_
