#!/bin/sh
# Every program started with a standard descriptor closed: a closed input or output is reported
# with the status its manual gives, a closed standard error leaves the run as it is without its
# messages, and no descriptor the program opens takes the closed one's place (the batch
# program's threads open one: it is run at one job and at the default).
# Usage: closed_descriptors_test.sh SUDOKU ENCODING SUDOKU_UTF8 SUDOKU_EXPLAIN SUDOKU_BATCH
#        PUZZLES_FILE  (ENCODING: SUDOKU's, GBK or UTF-8)
set -u
sudoku=$1
encoding=$2
sudoku_utf8=$3
explain=$4
batch=$5
puzzles=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

head -n 1 "$puzzles" | cut -c1-81 >"$work/puzzle"
printf '#abcdef\n' >"$work/comment"  # a whole output of 8 bytes, the size of an eventfd's count
printf 'x 1\n' >"$work/bad"
# What each program says of a closed descriptor, in UTF-8 ("the descriptor is not open").
cannot_read='无法读取标准输入：文件描述符未打开'
cannot_write='无法写入标准输出：文件描述符未打开'

# Each row: a name for the program, the input file, the redirections, the exit status, and what
# standard error holds (as UTF-8), or "=" for the output of a run without the redirections and
# nothing on standard error.
while IFS='|' read -r name input redirections expected message; do
  case $name in
    sudoku) command="$sudoku"; from=$encoding ;;
    sudoku-utf8) command="$sudoku_utf8"; from=UTF-8 ;;
    sudoku-explain) command="$explain"; from=UTF-8 ;;
    batch-1) command="$batch --jobs 1"; from=UTF-8 ;;
    batch) command="$batch"; from=UTF-8 ;;
    batch-1-file) command="$batch --jobs 1 $work/puzzle"; from=UTF-8 ;;
    batch-file) command="$batch $work/puzzle"; from=UTF-8 ;;
  esac
  case "$redirections" in *'1>&-'*) out=/dev/null ;; *) out="$work/out" ;; esac
  case "$redirections" in *'2>&-'*) err=/dev/null ;; *) err="$work/err" ;; esac
  : >"$work/out"
  : >"$work/err"
  # A run that waits for ever on its own descriptor is cut short, and fails.
  eval "timeout 60 $command <\"\$work/\$input\" >\"\$out\" 2>\"\$err\" $redirections"
  status=$?
  what="$name $redirections <$input"
  [ "$status" -eq "$expected" ] || fail "$what: exit status $status, not $expected"
  if [ "$message" = "=" ]; then
    eval "$command <\"\$work/\$input\" >\"\$work/plain\" 2>/dev/null"
    cmp -s "$work/out" "$work/plain" || fail "$what: not the output of a plain run"
  elif [ -n "$message" ]; then
    iconv -f "$from" -t UTF-8 <"$work/err" | grep -q -F "$message" ||
      fail "$what: standard error: $(head -c 200 "$work/err")"
  fi
done <<EOF_TABLE
sudoku|puzzle|0<&-|1|$cannot_read
sudoku|puzzle|1>&-|2|$cannot_write
sudoku|puzzle|2>&-|0|=
sudoku|bad|2>&-|1|
sudoku|puzzle|0<&- 2>&-|1|
sudoku|puzzle|1>&- 2>&-|2|
sudoku-utf8|puzzle|0<&-|1|$cannot_read
sudoku-utf8|puzzle|1>&-|2|$cannot_write
sudoku-utf8|puzzle|2>&-|0|=
sudoku-explain|puzzle|0<&-|1|$cannot_read
sudoku-explain|puzzle|1>&-|2|$cannot_write
sudoku-explain|puzzle|2>&-|0|=
sudoku-explain|bad|1>&- 2>&-|2|
batch-1|puzzle|0<&-|2|sudoku-batch: (standard input): Bad file descriptor
batch-1|puzzle|1>&-|2|sudoku-batch: cannot write the output: Bad file descriptor
batch-1|comment|1>&-|2|sudoku-batch: cannot write the output: Bad file descriptor
batch-1|puzzle|2>&-|0|=
batch-1|bad|2>&-|1|=
batch-1-file|puzzle|0<&-|0|=
batch|puzzle|0<&-|2|sudoku-batch: (standard input): Bad file descriptor
batch|puzzle|1>&-|2|sudoku-batch: cannot write the output: Bad file descriptor
batch|comment|1>&-|2|sudoku-batch: cannot write the output: Bad file descriptor
batch|puzzle|2>&-|0|=
batch|bad|2>&-|1|=
batch|puzzle|0<&- 2>&-|2|
batch-file|puzzle|0<&-|0|=
batch-file|puzzle|0<&- 1>&-|2|sudoku-batch: cannot write the output: Bad file descriptor
EOF_TABLE

[ $failures -eq 0 ] && echo "closed descriptors test passed"
[ $failures -eq 0 ]
