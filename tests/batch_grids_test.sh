#!/bin/sh
# qqwing's three ways of printing a puzzle read in sudoku-batch as the puzzle: its nine-line
# grids with and without rules give one result line each, the same as the one-line form, and
# qqwing is a reader independent of this project. Skipped where qqwing is not installed.
# Usage: batch_grids_test.sh SUDOKU_BATCH PUZZLE_FILE
set -eu
batch=$1
puzzles=$2
command -v qqwing > /dev/null 2>&1 || { echo "qqwing is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The first 200 puzzles, dots for empty cells as qqwing reads them.
grep -v '^#' "$puzzles" | head -n 200 | cut -c1-81 | tr 0 . > "$work/puzzles.txt"
$batch "$work/puzzles.txt" > "$work/expected.txt"
# The Windows program ends its lines with CR LF, as text on Windows does.
sed -i 's/\r$//' "$work/expected.txt"
for form in one-line compact readable; do
  qqwing --solve --puzzle --nosolution "--$form" < "$work/puzzles.txt" > "$work/$form.txt"
  status=0
  $batch "$work/$form.txt" > "$work/$form.out" 2> "$work/$form.err" || status=$?
  if [ "$status" -ne 0 ] || [ -s "$work/$form.err" ]; then
    echo "qqwing --$form: status $status"; head -n 5 "$work/$form.err"; exit 1
  fi
  sed -i 's/\r$//' "$work/$form.out"
  # qqwing parts its grids by blank lines, which stay blank lines.
  grep -v '^$' "$work/$form.out" > "$work/$form.results" || true
  if ! cmp -s "$work/expected.txt" "$work/$form.results"; then
    echo "qqwing --$form: results differ from the one-line puzzles'"
    diff "$work/expected.txt" "$work/$form.results" | head -n 6
    exit 1
  fi
done
echo "qqwing's one-line, compact and readable forms give the same results"
