#!/bin/sh
# Runs sudoku-batch as scripts do: its results beside one sudoku process per puzzle, files and
# standard input, every error path with its message and exit status, a 100 MB line in bounded
# memory, and GNU parallel splitting the input where it is installed.
# Usage: batch_program_test.sh SUDOKU_BATCH SUDOKU PUZZLES_DIR [LINE_END]  (LF or CRLF)
set -u
batch=$1
sudoku=$2
puzzles=$3
line_end=${4:-LF}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Output as LF, whatever the platform writes; CR LF is checked once, below.
lf() { tr -d '\r'; }

# run NAME EXPECTED_STATUS ARGS...: the output in $work/out, the messages in $work/err.
run() {
  name=$1
  expected=$2
  shift 2
  "$batch" "$@" >"$work/out.raw" 2>"$work/err.raw"
  status=$?
  lf <"$work/out.raw" >"$work/out"
  lf <"$work/err.raw" >"$work/err"
  [ $status -eq "$expected" ] || fail "$name: exit status $status, not $expected"
}
has_message() { grep -qF -- "$2" "$work/err" || fail "$1: no message '$2' in: $(head -c 300 "$work/err")"; }

# Results: for a sample of each corpus, what one sudoku process per puzzle prints.
for corpus in eased diabolical; do
  head -n 25 "$puzzles/$corpus.txt" >"$work/$corpus.txt"
  : >"$work/$corpus.expected"
  while read -r puzzle rest; do
    echo "$puzzle" | "$sudoku" | lf | awk '
      NF == 9 { for (i = 1; i <= 9; i++) grid = grid $i; n++ }
      END { print substr(grid, 1, 81) " " (n == 18 ? substr(grid, 82) : "-") }' \
      >>"$work/$corpus.expected"
  done <"$work/$corpus.txt"
  run "$corpus sample" 0 "$work/$corpus.txt"
  cmp -s "$work/out" "$work/$corpus.expected" || fail "$corpus sample: not what sudoku prints"
done

# Files and standard input in order, with '-' among them, on one thread and on three.
cat "$work/eased.txt" "$work/diabolical.txt" "$work/eased.txt" >"$work/all.expected.in"
run "all cores" 0 "$work/all.expected.in"
cp "$work/out" "$work/all.expected"
run "files and -" 0 "$work/eased.txt" - "$work/eased.txt" <"$work/diabolical.txt"
cmp -s "$work/out" "$work/all.expected" || fail "files and -: output differs"
for jobs in 1 3; do
  cat "$work/all.expected.in" | "$batch" --jobs "$jobs" | lf >"$work/out"
  cmp -s "$work/out" "$work/all.expected" || fail "--jobs $jobs from a pipe: output differs"
done
[ "$(wc -l <"$work/all.expected")" -eq 75 ] || fail "not one output line per input line"

# Every line end is the platform's.
if [ "$line_end" = CRLF ]; then
  [ "$(head -n 1 "$work/out.raw" | od -An -tx1 | tr -d ' \n' | tail -c 4)" = 0d0a ] ||
    fail "output lines do not end in CR LF"
fi

# Lines without a puzzle: '?', a message naming file and line, status 1; comments copied.
printf '# collection\n\n53..7..\nx\n' >"$work/bad.txt"
run "bad lines" 1 "$work/bad.txt"
printf '# collection\n\n?\n?\n' >"$work/bad.expected"
cmp -s "$work/out" "$work/bad.expected" || fail "bad lines: output differs"
has_message "bad lines" "$work/bad.txt:3: the puzzle has 7 characters, not 81"
has_message "bad lines" "$work/bad.txt:4: character 1 of the puzzle, 'x', is not a digit or '.'"

# Inputs that cannot be read: named, the others still done, status 2.
run "missing file" 2 "$work/missing.txt" "$work/eased.txt"
has_message "missing file" "sudoku-batch: $work/missing.txt: No such file or directory"
[ "$(wc -l <"$work/out")" -eq 25 ] || fail "missing file: the other file was not done"
mkdir "$work/folder"
run "directory" 2 "$work/folder"
[ "$line_end" = CRLF ] || has_message "directory" "sudoku-batch: $work/folder: Is a directory"

# Output that cannot be written.
if [ -w /dev/full ]; then
  "$batch" "$work/eased.txt" >/dev/full 2>"$work/err"
  status=$?
  [ $status -eq 2 ] || fail "full disk: exit status $status"
  grep -q "cannot write the output" "$work/err" || fail "full disk: no message"
fi

# Binary data: one output line per input line, and no crash.
LC_ALL=C awk 'BEGIN { for (i = 0; i < 20000; i++) printf "%c", (i * 37) % 256 }' >"$work/binary"
run "binary" 1 "$work/binary"
lines=$(wc -l <"$work/binary")
[ "$(tail -c 1 "$work/binary" | od -An -tx1 | tr -d ' \n')" = 0a ] || lines=$((lines + 1))
[ "$(wc -l <"$work/out")" -eq "$lines" ] || fail "binary: not one output line per input line"

# A 100 MB line, in bounded memory.
if [ "$line_end" = LF ] && [ -z "${SUDOKU_NO_MEMORY_LIMIT:-}" ]; then
  (ulimit -v 400000 && head -c 100000000 /dev/zero | tr '\0' 1 | "$batch" --jobs 2 \
    >"$work/out" 2>"$work/err")
  status=$?
  [ $status -eq 1 ] || fail "100 MB line: exit status $status"
  has_message "100 MB line" "(standard input):1: the puzzle has 100000000 characters, not 81"
fi

# Options.
run "--help" 0 --help
grep -q "^Usage: sudoku-batch" "$work/out" || fail "--help: no usage"
run "--version" 0 --version
grep -q "^sudoku-batch [0-9]" "$work/out" || fail "--version: no version"
run "unknown option" 2 --frobnicate
has_message "unknown option" "sudoku-batch: unknown option '--frobnicate'"
run "no jobs" 2 --jobs 0 "$work/eased.txt"
has_message "no jobs" "not a number of jobs: '0'"
run "--stats" 0 --stats "$work/eased.txt"
has_message "--stats" "puzzles read: 25"

# GNU parallel cuts the input into blocks and keeps their order: the same bytes as one run.
if command -v parallel >/dev/null 2>&1 && [ "$line_end" = LF ]; then
  for i in 1 2 3 4 5 6 7 8; do cat "$puzzles/eased.txt"; done >"$work/large.txt"
  "$batch" "$work/large.txt" >"$work/one_run"
  parallel --will-cite --pipe --keep-order --block 1M "$batch" <"$work/large.txt" >"$work/parallel"
  cmp -s "$work/one_run" "$work/parallel" || fail "GNU parallel: not the bytes of one run"
fi

[ $failures -eq 0 ] && echo "batch program test passed"
exit $((failures != 0))
