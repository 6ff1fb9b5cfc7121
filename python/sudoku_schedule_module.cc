// The Python module sudoku_schedule: the C library's run_many over a list of puzzle strings or a
// NumPy array of cells. Every puzzle is checked before any work, so that a bad one raises
// ValueError naming it and nothing runs; the engine runs with the GIL released.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "library/run_many.h"
#include "sudoku_schedule.h"

namespace py = pybind11;

namespace {

constexpr std::size_t kCells = SUDOKU_SCHEDULE_CELLS;

// A C-contiguous array of `Value`, copied and cast from whatever integer array it is given.
template <typename Value>
using Cells = py::array_t<Value, py::array::c_style | py::array::forcecast>;

[[noreturn]] void bad_puzzle(std::size_t index, const std::string& why) {
  throw py::value_error("puzzle " + std::to_string(index) + ": " + why);
}

[[noreturn]] void bad_character(std::size_t index, Py_ssize_t cell) {
  bad_puzzle(index,
             "bad character at cell " + std::to_string(cell) + " (a digit or '.' is needed)");
}

bool is_cell(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The 81 bytes of puzzle `index`, a str or bytes, or ValueError saying what is wrong with it.
std::string_view puzzle_text(const py::handle& item, std::size_t index) {
  const char* data = nullptr;
  Py_ssize_t size = 0;
  if (PyBytes_Check(item.ptr())) {
    PyBytes_AsStringAndSize(item.ptr(), const_cast<char**>(&data), &size);
  } else if (PyUnicode_Check(item.ptr())) {
    const Py_ssize_t length = PyUnicode_GetLength(item.ptr());
    if (length != static_cast<Py_ssize_t>(kCells)) {
      bad_puzzle(index, "wrong length " + std::to_string(length) + ", not 81");
    }
    // Past ASCII a character is bad, before its UTF-8 bytes would make the length wrong.
    for (Py_ssize_t cell = 0; !PyUnicode_IS_ASCII(item.ptr()) && cell < length; ++cell) {
      if (PyUnicode_ReadChar(item.ptr(), cell) > 0x7f) bad_character(index, cell);
    }
    data = PyUnicode_AsUTF8AndSize(item.ptr(), &size);
    if (data == nullptr) throw py::error_already_set();
  } else {
    throw py::type_error("puzzle " + std::to_string(index) + ": not a str or bytes but " +
                         std::string(py::str(py::type::handle_of(item).attr("__name__"))));
  }
  if (size != static_cast<Py_ssize_t>(kCells)) {
    bad_puzzle(index, "wrong length " + std::to_string(size) + ", not 81");
  }
  for (std::size_t cell = 0; cell < kCells; ++cell) {
    if (!is_cell(data[cell])) {
      bad_puzzle(index,
                 "bad character at cell " + std::to_string(cell) + " (a digit or '.' is needed)");
    }
  }
  return {data, kCells};
}

py::list run(const py::sequence& puzzles, unsigned threads) {
  if (py::isinstance<py::str>(puzzles) || py::isinstance<py::bytes>(puzzles)) {
    throw py::type_error("run takes a sequence of puzzles, not one puzzle");
  }
  const std::size_t count = py::len(puzzles);
  std::string cells(count * kCells, '\0');
  for (std::size_t i = 0; i < count; ++i) {
    const py::object item = puzzles[i];
    puzzle_text(item, i).copy(cells.data() + i * kCells, kCells);
  }
  std::string deterministic(count * kCells, '\0');
  std::string random(count * kCells, '\0');
  std::vector<signed char> status(count);
  {
    const py::gil_scoped_release released;
    sudoku_schedule_run_many(cells.data(), count, deterministic.data(), random.data(),
                             status.data(), threads);
  }
  py::list results(count);
  for (std::size_t i = 0; i < count; ++i) {
    py::str first(deterministic.data() + i * kCells, kCells);
    py::object second = py::none();
    if (status[i] == SUDOKU_SCHEDULE_RANDOM) second = py::str(random.data() + i * kCells, kCells);
    results[i] = py::make_tuple(std::move(first), std::move(second));
  }
  return results;
}

// The first cell out of 0 to 9 of `count` rows of 81 values, as (row * 81 + cell), or -1. Blocks
// of rows are tested whole, with no early exit, which the compiler turns into vector code; only a
// block that holds a bad value is searched.
template <typename Value>
std::int64_t first_out_of_range(const Value* values, std::size_t count) {
  constexpr std::size_t kBlock = 1024 * kCells;
  const std::size_t total = count * kCells;
  for (std::size_t begin = 0; begin < total; begin += kBlock) {
    const std::size_t end = std::min(total, begin + kBlock);
    // As unsigned numbers a negative value is out of range too, so that one maximum tells.
    using Unsigned = std::make_unsigned_t<Value>;
    Unsigned largest = 0;
    for (std::size_t i = begin; i < end; ++i) {
      largest = std::max(largest, static_cast<Unsigned>(values[i]));
    }
    if (largest <= 9) continue;
    for (std::size_t i = begin; i < end; ++i) {
      if (values[i] < 0 || values[i] > 9) return static_cast<std::int64_t>(i);
    }
  }
  return -1;
}

template <typename Value>
py::tuple run_cells(const Cells<Value>& array, unsigned threads) {
  const auto count = static_cast<std::size_t>(array.shape(0));
  const Value* values = array.data();
  std::int64_t bad = -1;
  {
    const py::gil_scoped_release released;
    bad = first_out_of_range(values, count);
  }
  if (bad >= 0) {
    const auto index = static_cast<std::size_t>(bad);
    bad_puzzle(index / kCells, "value " + std::to_string(values[index]) + " at cell " +
                                   std::to_string(index % kCells) + " is not 0 to 9");
  }
  const auto rows = static_cast<py::ssize_t>(count);
  const auto cells = static_cast<py::ssize_t>(kCells);
  py::array_t<std::uint8_t> deterministic({rows, cells});
  py::array_t<std::uint8_t> random({rows, cells});
  py::array_t<bool> found(rows);
  auto* deterministic_data = reinterpret_cast<char*>(deterministic.mutable_data());
  auto* random_data = reinterpret_cast<char*>(random.mutable_data());
  bool* found_data = found.mutable_data();
  {
    const py::gil_scoped_release released;
    // The values as bytes, as they are for uint8, narrowed for any other type.
    std::string narrowed;
    const char* puzzles = reinterpret_cast<const char*>(values);
    if constexpr (sizeof(Value) != 1) {
      narrowed.resize(count * kCells);
      for (std::size_t i = 0; i < count * kCells; ++i) {
        narrowed[i] = static_cast<char>(values[i]);
      }
      puzzles = narrowed.data();
    }
    std::vector<signed char> status(count);
    sudoku::run_many(puzzles, count, deterministic_data, random_data, status.data(), threads,
                     sudoku::CellForm::kValues);
    for (std::size_t i = 0; i < count; ++i) found_data[i] = status[i] == SUDOKU_SCHEDULE_RANDOM;
  }
  return py::make_tuple(std::move(deterministic), std::move(random), std::move(found));
}

py::tuple run_array(const py::array& array, unsigned threads) {
  if (array.ndim() != 2 || array.shape(1) != static_cast<py::ssize_t>(kCells)) {
    std::string shape;
    for (py::ssize_t axis = 0; axis < array.ndim(); ++axis) {
      shape += (axis > 0 ? ", " : "") + std::to_string(array.shape(axis));
    }
    if (array.ndim() == 1) shape += ",";
    throw py::value_error("shape (" + shape + ") is not (N, 81)");
  }
  const char kind = array.dtype().kind();
  if (kind != 'i' && kind != 'u') {
    throw py::value_error("dtype " + std::string(py::str(array.dtype())) +
                          " is not an integer type");
  }
  // uint8 is taken as it is where it is contiguous; any other integer type is widened, which
  // keeps every value's range (a uint64 past int64's turns negative, and so out of range too).
  if (array.dtype().is(py::dtype::of<std::uint8_t>())) {
    return run_cells(Cells<std::uint8_t>::ensure(array), threads);
  }
  return run_cells(Cells<std::int64_t>::ensure(array), threads);
}

}  // namespace

PYBIND11_MODULE(sudoku_schedule, module) {
  module.doc() =
      "The fixed schedule of the sudoku programs (ten sweeps of elimination, then one two-way "
      "guess) over many puzzles at once, on every core.";
  module.attr("__version__") = sudoku_schedule_version();
  module.def(
      "run", &run, py::arg("puzzles"), py::arg("threads") = 0,
      "run(puzzles, threads=0) -> list of (deterministic, random)\n\n"
      "puzzles: a sequence of 81-character str or bytes, '1'-'9' for a given and '0' or '.'\n"
      "for an empty cell. Each result is a pair of 81-digit strings, '0' for an empty cell;\n"
      "random is None where the guess found none. Runs on up to `threads` threads (0: one\n"
      "per core). ValueError names the first bad puzzle.");
  module.def("run_array", &run_array, py::arg("array"), py::arg("threads") = 0,
             "run_array(array, threads=0) -> (deterministic, random, found)\n\n"
             "array: integers of shape (N, 81), 0 for an empty cell. Returns two uint8 arrays of\n"
             "shape (N, 81), random all 0 in a row where found is False, and a bool array of\n"
             "shape (N,). ValueError names the first bad puzzle.");
  module.def("engine", &sudoku_schedule_engine, "The engine build this processor runs.");
}
