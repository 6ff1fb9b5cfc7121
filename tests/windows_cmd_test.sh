#!/bin/sh
# The Windows programs as the ZIP's README.txt tells a user to start them from a command prompt:
# under wine's cmd, with input redirected from a file (`sudoku.exe < puzzle.txt`), piped from
# `type`, and output redirected to a file. Each must write the same bytes and give the same
# status as the program started directly, and the grid must be the puzzle's known solution.
# Usage: windows_cmd_test.sh SUDOKU_EXE SUDOKU_BATCH_EXE EMULATOR...  (EMULATOR: wine's command)
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! cp "$1" "$work/sudoku.exe" || ! cp "$2" "$work/sudoku-batch.exe"; then
  echo "FAIL: no programs"
  exit 1
fi
shift 2
cd "$work" || exit 1

# A well-known puzzle and its unique solution, which the ten sweeps reach.
echo '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79' >puzzle.txt
solution='534678912672195348198342567859761423426853791713924856961537284287419635345286179'
echo '12x' >bad.txt

# run_cmd NAME EMULATOR...: runs $command in cmd; its output in NAME.out and NAME.err, its
# status in NAME.status.
run_cmd() {
  name=$1
  shift
  timeout 120 "$@" cmd /c "$command" >"$name.out" 2>"$name.err" </dev/null
  echo $? >"$name.status"
}

# check NAME INPUT COMMAND PROGRAM EMULATOR...: COMMAND in cmd against PROGRAM started directly
# with its input from INPUT: the same output, message and status.
check() {
  name=$1 input=$2 command=$3 program=$4
  shift 4
  run_cmd "$name" "$@"
  timeout 120 "$@" "$program" >"$name.direct" 2>"$name.direct_err" <"$input"
  echo $? >"$name.direct_status"
  cmp -s "$name.out" "$name.direct" ||
    fail "$name: cmd /c \"$command\" wrote other bytes than the program itself"
  cmp -s "$name.err" "$name.direct_err" || fail "$name: cmd /c \"$command\" wrote another message"
  [ "$(cat "$name.status")" = "$(cat "$name.direct_status")" ] ||
    fail "$name: status $(cat "$name.status") under cmd, $(cat "$name.direct_status") directly"
}

check redirected puzzle.txt 'sudoku.exe < puzzle.txt' sudoku.exe "$@"
check piped puzzle.txt 'type puzzle.txt | sudoku.exe' sudoku.exe "$@"
check refused bad.txt 'sudoku.exe < bad.txt' sudoku.exe "$@"
check batch puzzle.txt 'sudoku-batch.exe < puzzle.txt' sudoku-batch.exe "$@"

# What the outputs must hold, whatever the program itself writes: the solution's first row in
# the console program's grid, a line end of CR LF, the solution as the batch line's first field,
# and a refusal with status 1.
LC_ALL=C grep -q '^5 3 4 6 7 8 9 1 2 *'"$(printf '\r')"'$' redirected.out ||
  fail "sudoku.exe < puzzle.txt: no row '5 3 4 6 7 8 9 1 2' ending in CR LF:" \
    "$(od -c redirected.out | head -n 8)"
[ "$(cut -d ' ' -f 1 batch.out)" = "$solution" ] ||
  fail "sudoku-batch.exe: $(cat batch.out), not the solution"
[ "$(cat refused.status)" = 1 ] || fail "sudoku.exe < bad.txt: status $(cat refused.status), not 1"

# Output redirected in cmd lands in the file, byte for byte.
command='sudoku-batch.exe puzzle.txt > written.txt'
run_cmd written "$@"
cmp -s written.txt batch.direct ||
  fail "cmd /c \"$command\": the file holds other bytes than the program's output"

[ "$failures" -eq 0 ] || exit 1
echo "windows_cmd_test: sudoku.exe and sudoku-batch.exe read and write through cmd's <, | and >" \
  "as when started directly"
