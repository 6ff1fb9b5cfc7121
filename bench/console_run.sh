#!/bin/sh
# Measures one console run against the floor: a static C program that does the same input and
# output with scanf and printf and solves nothing. Prints both instruction counts under
# callgrind, the paired medians of wall time from exec to exit, and the ratios.
# Usage: bench/console_run.sh BUILD_DIR PUZZLE_FILE [RUNS] [PUZZLE_LINE]
set -eu
build=$(realpath "$1")
sudoku=$build/sudoku
puzzles=$2
runs=${3:-1000}
line=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$build/bench/sudoku_paired_exec" "$work/paired_exec"
# Both programs are run as fresh copies from one directory: how a file was written (by a linker
# or by one copy) and where it lies change the time its pages take to map, by several percent.
cp "$build/bench/sudoku_floor" "$work/floor"
cp "$sudoku" "$work/sudoku"
sudoku=$work/sudoku
# The puzzle as nine lines of nine numbers.
sed -n "${line}p" "$puzzles" | cut -c1-81 | sed 's/./& /g; s/ $//' |
  awk '{ for (i = 1; i <= 81; i++) printf "%s%s", $i, (i % 9 ? " " : "\n") }' >"$work/input"

"$work/floor" <"$work/input" | wc -c | xargs echo "floor writes bytes:"
"$sudoku" <"$work/input" | wc -c | xargs echo "sudoku writes bytes:"

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" <"$work/input" 2>&1 >/dev/null |
    sed -n 's/.*refs: *//p' | tr -d ,
}
floor_ir=$(instructions "$work/floor")
sudoku_ir=$(instructions "$sudoku")
echo "instructions: floor $floor_ir, sudoku $sudoku_ir, ratio $(awk "BEGIN { printf \"%.3f\", $sudoku_ir / $floor_ir }")"
"$work/paired_exec" "$runs" "$work/input" "$work/floor" "$sudoku"
