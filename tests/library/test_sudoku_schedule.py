"""The Python module sudoku_schedule over both corpora and the puzzles without a random result,
against the plain transcription's result lines (SUDOKU_REFERENCE_LINES, a program) and the
corpora's known solutions; its bad inputs; other dtypes and layouts; many Python threads at once."""
import os
import pathlib
import subprocess
import threading

import numpy as np
import pytest

import sudoku_schedule

HERE = pathlib.Path(__file__).resolve().parent
PUZZLES = pathlib.Path(os.environ["SUDOKU_PUZZLES_DIR"])
GOOD = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"


def load(name):
    """The puzzles of a file, and the solution beside each where the file gives one."""
    path = HERE / name if name == "no_random.txt" else PUZZLES / name
    if not path.exists():
        pytest.skip(f"no {path}")
    puzzles, solutions = [], []
    for line in path.read_text().splitlines():
        fields = line.split()
        puzzles.append(fields[0])
        solutions.append(fields[1] if len(fields) > 1 else None)
    return puzzles, solutions


def reference(puzzles):
    """(deterministic, random or None) of each puzzle, by the transcription."""
    out = subprocess.run([os.environ["SUDOKU_REFERENCE_LINES"]], input="\n".join(puzzles) + "\n",
                         capture_output=True, text=True, check=True).stdout.split("\n")[:-1]
    return [(line[:81], None if line[82:] == "-" else line[82:]) for line in out]


def as_array(puzzles):
    return np.array([[0 if c == "." else int(c) for c in p] for p in puzzles], dtype=np.uint8)


def as_text(row):
    return "".join(map(str, row))


@pytest.mark.parametrize("name", ["diabolical.txt", "eased.txt", "no_random.txt"])
def test_both_functions_give_the_transcriptions_results(name):
    puzzles, solutions = load(name)
    expected = reference(puzzles)
    assert sudoku_schedule.run(puzzles) == expected
    assert sudoku_schedule.run([p.encode() for p in puzzles[:500]], threads=3) == expected[:500]
    deterministic, random, found = sudoku_schedule.run_array(as_array(puzzles))
    assert deterministic.dtype == np.uint8 and random.dtype == np.uint8 and found.dtype == bool
    assert deterministic.shape == random.shape == (len(puzzles), 81)
    assert found.shape == (len(puzzles),)
    for i, (first, second) in enumerate(expected):
        assert as_text(deterministic[i]) == first
        assert bool(found[i]) == (second is not None)
        assert as_text(random[i]) == (second or "0" * 81)
        # A complete grid is the puzzle's one solution.
        for grid in (first, second):
            if solutions[i] and grid and "0" not in grid:
                assert grid == solutions[i], f"puzzle {i}"
    if name == "no_random.txt":
        assert not found.any()


BAD_LISTS = [
    ([GOOD, GOOD[:80]], ValueError, "puzzle 1: wrong length 80"),
    ([GOOD + "1"], ValueError, "puzzle 0: wrong length 82"),
    ([GOOD, GOOD, "x" + GOOD[1:]], ValueError, "puzzle 2: bad character at cell 0"),
    ([GOOD[:40] + "\0" + GOOD[41:]], ValueError, "puzzle 0: bad character at cell 40"),
    ([GOOD[:80] + "\u4e00"], ValueError, "puzzle 0: bad character at cell 80"),
    ([GOOD.encode()[:79]], ValueError, "puzzle 0: wrong length 79"),
    ([GOOD, 7], TypeError, "puzzle 1: not a str or bytes"),
    (GOOD, TypeError, "not one puzzle"),
]


@pytest.mark.parametrize("puzzles,error,message", BAD_LISTS)
def test_run_names_the_first_bad_puzzle(puzzles, error, message):
    with pytest.raises(error, match=message):
        sudoku_schedule.run(puzzles)


def with_value(row, cell, value, dtype, rows=3):
    array = as_array([GOOD] * rows).astype(dtype)
    array[row, cell] = value
    return array


def with_values(rows, *bad):
    """Many rows with bad values at (row, cell): the first is past the first block of rows that
    the check takes at once, and a later block holds another."""
    array = as_array([GOOD] * rows)
    for row, cell in bad:
        array[row, cell] = 10
    return array


BAD_ARRAYS = [
    (as_array([GOOD] * 2)[:, :80], r"shape \(2, 80\) is not \(N, 81\)"),
    (as_array([GOOD]).ravel(), r"shape \(81,\) is not \(N, 81\)"),
    (as_array([GOOD] * 2).reshape(2, 1, 81), r"shape \(2, 1, 81\)"),
    (as_array([GOOD]).astype(float), "dtype float64 is not an integer type"),
    (as_array([GOOD]).astype(bool), "dtype bool is not an integer type"),
    (with_value(1, 5, 10, np.uint8), "puzzle 1: value 10 at cell 5 is not 0 to 9"),
    (with_value(2, 80, -1, np.int8), "puzzle 2: value -1 at cell 80"),
    (with_value(0, 0, 2**63, np.uint64), "puzzle 0: value .* at cell 0"),
    (with_value(1, 3, 256 + 5, np.int32), "puzzle 1: value 261 at cell 3"),
    (with_values(3000, (1100, 40), (2500, 2)), "puzzle 1100: value 10 at cell 40"),
    (with_values(3000, (2999, 80)), "puzzle 2999: value 10 at cell 80"),
]


@pytest.mark.parametrize("array,message", BAD_ARRAYS)
def test_run_array_names_the_first_bad_puzzle(array, message):
    with pytest.raises(ValueError, match=message):
        sudoku_schedule.run_array(array)


def test_run_array_takes_other_integer_types_and_layouts():
    puzzles, _ = load("eased.txt")
    cells = as_array(puzzles[:200])
    expected = sudoku_schedule.run_array(cells)
    doubled = np.repeat(cells, 2, axis=0)
    for variant in (cells.astype(np.int8), cells.astype(np.uint16), cells.astype(np.int64),
                    np.asfortranarray(cells), doubled[::2], np.ascontiguousarray(cells.T).T):
        for got, want in zip(sudoku_schedule.run_array(variant), expected):
            np.testing.assert_array_equal(got, want)
    empty = sudoku_schedule.run_array(np.zeros((0, 81), dtype=np.uint8))
    assert [a.shape for a in empty] == [(0, 81), (0, 81), (0,)]
    assert sudoku_schedule.run([]) == []


def test_many_python_threads_at_once():
    puzzles, _ = load("diabolical.txt")
    puzzles = puzzles[:2000]
    cells = as_array(puzzles)
    expected_list = sudoku_schedule.run(puzzles, threads=1)
    expected_array = sudoku_schedule.run_array(cells, threads=1)
    failures = []

    def call(index):
        for _ in range(3):
            if index % 2:
                if sudoku_schedule.run(puzzles, threads=index % 4) != expected_list:
                    failures.append(index)
            else:
                got = sudoku_schedule.run_array(cells, threads=index % 4)
                if not all(np.array_equal(g, w) for g, w in zip(got, expected_array)):
                    failures.append(index)

    threads = [threading.Thread(target=call, args=(i,)) for i in range(12)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert failures == []


def test_version_and_engine():
    version = subprocess.run([os.environ["SUDOKU_BATCH"], "--version"], capture_output=True,
                             text=True, check=True).stdout.split()[-1]
    assert sudoku_schedule.__version__ == version
    assert sudoku_schedule.engine() in ("base", "AVX2", "AVX-512")
