// CSV records whose quoted fields hold line ends, as RFC 4180 allows: which line ends are inside
// a quoted field and so within the record, for the worker that reads the records and the reader
// that cuts the input between them.
#ifndef SUDOKU_BATCH_CSV_RECORDS_H_
#define SUDOKU_BATCH_CSV_RECORDS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sudoku {

// Where a line leaves the quotes: in a quoted field or not.
enum class QuoteState : std::uint8_t { kOutside, kQuoted };

// The state at the end of `line`, from `at_start` at its start. A quote opens a field only where
// the field has nothing but blanks so far; inside, a doubled quote is one quote and another quote
// closes the field. Fields are parted by ',', ';' and tabs.
QuoteState scan_quotes(std::string_view line, QuoteState at_start);

// How many bytes at the front of `bytes`, which are whole lines and start outside the quotes,
// end outside them: where the input may be cut between records.
std::size_t record_boundary(std::string_view bytes);

}  // namespace sudoku

#endif  // SUDOKU_BATCH_CSV_RECORDS_H_
