#!/bin/sh
# Runs the built program as a user or a script would: exit statuses, stdout bytes, what happens
# when standard input cannot be read or standard output cannot be written, and what is left of a
# file after the matrix.
# Usage: program_test.sh PROGRAM [ENCODING [LINE_END]]  (GBK or UTF-8; LF or CRLF)
set -u
sudoku=$1
encoding=${2:-GBK}
line_end=${3:-LF}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prompt='\307\353\312\344\310\353\263\365\312\274\276\330\325\363\243\272'
deterministic='\274\306\313\343\273\372\265\304\310\267\266\250\320\324\275\341\271\373\316\252'
random='\274\306\313\343\273\372\265\304\313\346\273\372\320\324\275\341\271\373\316\252'
zeros='0 0 0 0 0 0 0 0 0 \n0 0 0 0 0 0 0 0 0 \n0 0 0 0 0 0 0 0 0 \n0 0 0 0 0 0 0 0 0 \n0 0 0 0 0 0 0 0 0 \n0 0 0 0 0 0 0 0 0 \n0 0 0 0 0 0 0 0 0 \n0 0 0 0 0 0 0 0 0 \n0 0 0 0 0 0 0 0 0 \n'

i=0; : >"$work/zeros.in"
while [ $i -lt 81 ]; do printf '0 ' >>"$work/zeros.in"; i=$((i + 1)); done

# expect FILE FORMAT [ARGS...]: the expected bytes, written as GBK with LF line ends and put
# into the program's encoding and line end.
expect() {
  file=$1
  shift
  # shellcheck disable=SC2059
  printf "$@" | iconv -f GBK -t "$encoding" | if [ "$line_end" = CRLF ]; then sed 's/$/\r/'; else cat; fi >"$file"
}

expect "$work/zeros.expected" "$prompt\n\n$deterministic\n$zeros\n$random\n$zeros\n"
"$sudoku" ignored arguments <"$work/zeros.in" >"$work/zeros.out" 2>"$work/zeros.err"
status=$?
[ $status -eq 0 ] || fail "81 zeros: exit status $status"
cmp -s "$work/zeros.out" "$work/zeros.expected" || fail "81 zeros: stdout differs"
[ -s "$work/zeros.err" ] && fail "81 zeros: stderr not empty"

# Input is read a block at a time: values and a one-line matrix across the blocks' borders.
for pad in 4095 4050; do
  head -c $pad /dev/zero | tr '\0' ' ' >"$work/padded.in"
  if [ $pad -eq 4095 ]; then cat "$work/zeros.in" >>"$work/padded.in"; else
    printf '.................................................................................' >>"$work/padded.in"
  fi
  "$sudoku" <"$work/padded.in" >"$work/padded.out" 2>&1
  status=$?
  [ $status -eq 0 ] || fail "input padded with $pad spaces: exit status $status"
  cmp -s "$work/padded.out" "$work/zeros.expected" || fail "input padded with $pad spaces: stdout differs"
done

expect "$work/prompt.expected" "$prompt\n"
printf '0 0 zz' | "$sudoku" >"$work/bad.out" 2>"$work/bad.err"
status=$?
[ $status -eq 1 ] || fail "bad input: exit status $status"
cmp -s "$work/bad.out" "$work/prompt.expected" || fail "bad input: stdout is not the prompt alone"
[ "$(wc -l <"$work/bad.err")" -eq 1 ] || fail "bad input: expected one line on stderr"

if [ "$line_end" = CRLF ]; then
  [ "$(tail -c 2 "$work/bad.err" | od -An -tx1 | tr -d ' \n')" = 0d0a ] || fail "bad input: stderr does not end in CR LF"
else
  [ "$(tail -c 2 "$work/bad.err" | od -An -tx1 | tr -d ' \n' | cut -c3-)" = 0a ] || fail "bad input: stderr does not end in LF"
fi

# Input with CR LF line ends reads as with LF.
sed 's/0 0 0 0 0 0 0 0 0 /&\r\n/g' "$work/zeros.in" >"$work/crlf.in"
"$sudoku" <"$work/crlf.in" >"$work/crlf.out" 2>&1
cmp -s "$work/crlf.out" "$work/zeros.expected" || fail "CR LF input: stdout differs"
# On Windows a Ctrl+Z at the start of a line ends the input; elsewhere it is a byte like others.
{ head -c 80 "$work/zeros.in"; printf '\n\032\n'; cat "$work/zeros.in"; } >"$work/ctrl_z.in"
"$sudoku" <"$work/ctrl_z.in" >/dev/null 2>"$work/ctrl_z.err"
status=$?
[ $status -eq 1 ] || fail "Ctrl+Z: exit status $status"
ended='\312\344\310\353\324\332\266\301\302\372 81 \270\366\325\373\312\375\326\256\307\260\275\341\312\370'
not_integer='\\x1A'
if [ "$line_end" = CRLF ]; then expect "$work/ctrl_z.want" "$ended"; else expect "$work/ctrl_z.want" "$not_integer"; fi
tr -d '\r\n' <"$work/ctrl_z.want" >"$work/ctrl_z.line"
grep -qF -f "$work/ctrl_z.line" "$work/ctrl_z.err" || fail "Ctrl+Z: $(cat "$work/ctrl_z.err")"

</dev/null "$sudoku" >"$work/empty.out" 2>/dev/null
status=$?
[ $status -eq 1 ] || fail "no input: exit status $status"

# A failed read is not the end of the input, and a failed write says why. The reasons are the
# C library's error numbers: on Windows they differ from Linux, and only the message is checked.
# check_message NAME STATUS EXPECTED_STATUS ERR_FILE MESSAGE REASON  (both in GBK)
check_message() {
  [ "$2" -eq "$3" ] || fail "$1: exit status $2"
  if [ "$line_end" = CRLF ]; then expect "$work/reason" "$5"; else expect "$work/reason" "$5$6"; fi
  tr -d '\r\n' <"$work/reason" >"$work/reason.line"
  grep -qF -f "$work/reason.line" "$4" || fail "$1: stderr does not say why: $(cat "$4")"
}
cannot_read='\316\336\267\250\266\301\310\241\261\352\327\274\312\344\310\353\243\272'
cannot_write='\316\336\267\250\320\264\310\353\261\352\327\274\312\344\263\366\243\272'
is_directory='\312\307\322\273\270\366\304\277\302\274'
not_open='\316\304\274\376\303\350\312\366\267\373\316\264\264\362\277\252'
disk_full='\264\305\305\314\322\321\302\372'
reader_gone='\266\301\310\241\266\313\322\321\271\330\261\325'
not_for_reading='\316\304\274\376\303\350\312\366\267\373\316\264\322\324\266\301\310\241\267\275\312\275\264\362\277\252'
not_for_writing='\316\304\274\376\303\350\312\366\267\373\316\264\322\324\320\264\310\353\267\275\312\275\264\362\277\252'

"$sudoku" </ >"$work/dir.out" 2>"$work/dir.err"
check_message "directory as input" $? 1 "$work/dir.err" "$cannot_read" "$is_directory"
"$sudoku" <&- >"$work/closed_in.out" 2>"$work/closed_in.err"
check_message "closed stdin" $? 1 "$work/closed_in.err" "$cannot_read" "$not_open"
if [ -w /dev/full ]; then
  "$sudoku" <"$work/zeros.in" >/dev/full 2>"$work/full.err"
  check_message "full disk" $? 2 "$work/full.err" "$cannot_write" "$disk_full"
fi
"$sudoku" <"$work/zeros.in" >&- 2>"$work/closed.err"
check_message "closed stdout" $? 2 "$work/closed.err" "$cannot_write" "$not_open"
# A descriptor open in the other direction is named so; Windows tells it from a closed one by
# no error number, so there only the message is checked.
: >"$work/other"
"$sudoku" 0>>"$work/other" >/dev/null 2>"$work/wrong_in.err"
check_message "stdin open for writing" $? 1 "$work/wrong_in.err" "$cannot_read" "$not_for_reading"
"$sudoku" <"$work/zeros.in" 1<"$work/other" 2>"$work/wrong_out.err"
check_message "stdout open for reading" $? 2 "$work/wrong_out.err" "$cannot_write" "$not_for_writing"
# With SIGPIPE ignored, a reader that is gone is an output error; otherwise the signal ends it.
# The reader is gone before the program starts: a pipe whose only reader is closed first, so that
# nothing depends on when another process exits.
mkfifo "$work/gone"
exec 3<>"$work/gone" 4>"$work/gone" 3<&-
(trap '' PIPE && exec "$sudoku" <"$work/zeros.in" >&4 2>"$work/pipe.err")
check_message "reader gone, SIGPIPE ignored" $? 2 "$work/pipe.err" "$cannot_write" "$reader_gone"
if [ "$line_end" = LF ]; then
  "$sudoku" <"$work/zeros.in" >&4 2>/dev/null
  status=$?
  [ $status -eq 141 ] || fail "reader gone: exit status $status, not 141 (SIGPIPE)"
fi
exec 4>&-
# A non-blocking standard input whose writer is late is waited for. Perl (in every Debian) sets
# the flag, which the open pipe keeps across the exec.
if [ "$line_end" = LF ] && command -v perl >/dev/null 2>&1; then
  { sleep 1; cat "$work/zeros.in"; } | perl -MFcntl -e '
    fcntl(STDIN, F_SETFL, fcntl(STDIN, F_GETFL, 0) | O_NONBLOCK) or die "O_NONBLOCK: $!";
    exec @ARGV or die "exec: $!"' "$sudoku" >"$work/nonblocking.out" 2>"$work/nonblocking.err"
  status=$?
  [ $status -eq 0 ] || fail "non-blocking input, writer late: exit status $status: $(cat "$work/nonblocking.err")"
  cmp -s "$work/nonblocking.out" "$work/zeros.expected" || fail "non-blocking input, writer late: stdout differs"
fi

# On a regular file the rest after the 81st value is left for the next reader, from just past
# that value's last byte; on a pipe nothing can be given back and nothing breaks.
puzzle='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'
printf '%s  rest of the line\nnext line\n' "$puzzle" >"$work/one_line.in"
{ "$sudoku" >/dev/null; cat >"$work/one_line.rest"; } <"$work/one_line.in"
printf '  rest of the line\nnext line\n' >"$work/one_line.rest.expected"
cmp -s "$work/one_line.rest" "$work/one_line.rest.expected" || fail "one-line file: the rest was not left"
{ cat "$work/zeros.in"; printf '5\n6 7 x\n'; } >"$work/values.in"
{ "$sudoku" >/dev/null; cat >"$work/values.rest"; } <"$work/values.in"
printf ' 5\n6 7 x\n' >"$work/values.rest.expected"
cmp -s "$work/values.rest" "$work/values.rest.expected" || fail "file of values: the rest was not left"
cat "$work/values.in" | { "$sudoku" >"$work/pipe.out" 2>&1; echo $? >"$work/pipe.status"; cat >/dev/null; }
[ "$(cat "$work/pipe.status")" -eq 0 ] || fail "pipe: exit status $(cat "$work/pipe.status")"
cmp -s "$work/pipe.out" "$work/zeros.expected" || fail "pipe: stdout differs"

# The prompt must be on standard output before the program waits for its input.
mkfifo "$work/fifo"
"$sudoku" <"$work/fifo" >"$work/interactive.out" 2>&1 &
pid=$!
exec 3>"$work/fifo"
tries=0
while ! cmp -s "$work/interactive.out" "$work/prompt.expected" && [ $tries -lt 100 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
cmp -s "$work/interactive.out" "$work/prompt.expected" || fail "prompt not shown while waiting for input"
# Typed in two parts, as at a terminal: the second arrives while the first is being read.
head -c 100 "$work/zeros.in" >&3
sleep 0.2
tail -c +101 "$work/zeros.in" >&3
exec 3>&-
wait $pid || fail "interactive run: exit status $?"
cmp -s "$work/interactive.out" "$work/zeros.expected" || fail "interactive run: stdout differs"

# Each form of the input reads as the same puzzle given as 81 spaced integers, written here in
# GBK and put into the program's encoding: nine rows of digits or dots, on lines or on one line,
# lone dots among spaced values, and the ideographic full stop (A1 A3) for a dot.
rows='53..7....
6..195...
.98....6.
8...6...3
4..8.3..1
7...2...6
.6....28.
...419..5
....8..79'
printf '%s\n' "$rows" | tr . 0 | sed 's/./& /g' >"$work/form.plain"
"$sudoku" <"$work/form.plain" >"$work/form.plain.out" 2>&1
# form NAME: the form's input on standard input, in GBK
form() {
  iconv -f GBK -t "$encoding" >"$work/form.in"
  "$sudoku" <"$work/form.in" >"$work/form.out" 2>"$work/form.err"
  status=$?
  [ $status -eq 0 ] || fail "$1: exit status $status: $(cat "$work/form.err")"
  [ -s "$work/form.err" ] && fail "$1: stderr not empty"
  cmp -s "$work/form.out" "$work/form.plain.out" || fail "$1: stdout differs from the spaced twin"
}
printf '%s\n' "$rows" | tr . 0 | form "nine rows of digits"
printf '%s\n' "$rows" | form "nine rows with dots"
printf '%s\r\n' "$rows" | form "nine rows with CR LF"
printf '%s\n' "$rows" | tr '\n' ' ' | form "nine rows on one line"
printf '%s\n' "$rows" | sed 's/\./\xA1\xA3/g' | form "nine rows with ideographic full stops"
printf '%s\n' "$rows" | sed 's/./& /g' | form "lone dots among spaced values"
printf '%s\n' "$rows" | sed 's/\./\xA1\xA3/g; s/[0-9]/& /g; s/\xA1\xA3/& /g' | form "lone ideographic full stops"
printf '%s\n' "$puzzle" | sed 's/\./\xA1\xA3/g' | form "one line with ideographic full stops"
{ printf '000000000\n000000007\n'; printf '%s\n' "$rows" | sed -n '3,9p'; } >"$work/cells_rows.gbk"
tr . 0 <"$work/cells_rows.gbk" | sed 's/./& /g' >"$work/form.plain"
"$sudoku" <"$work/form.plain" >"$work/form.plain.out" 2>&1
form "first rows that read as cells too" <"$work/cells_rows.gbk"

# A row of the wrong length is refused with the row named, and nothing past the matrix is read:
# on a regular file, the rest after the ninth row is left for the next reader.
printf '53..7....\n6..195..\n' >"$work/short_row.in"
"$sudoku" <"$work/short_row.in" >"$work/short_row.out" 2>"$work/short_row.err"
status=$?
[ $status -eq 1 ] || fail "short row: exit status $status"
# "九行形式的矩阵第 2 行要有 9 个字符，这里有 8 个"
expect "$work/short_row.want" '\276\305\320\320\320\316\312\275\265\304\276\330\325\363\265\332 2 \320\320\322\252\323\320 9 \270\366\327\326\267\373\243\254\325\342\300\357\323\320 8 \270\366'
tr -d '\r\n' <"$work/short_row.want" >"$work/short_row.line"
grep -qF -f "$work/short_row.line" "$work/short_row.err" || fail "short row: $(cat "$work/short_row.err")"
{ printf '%s\n' "$rows"; printf 'rest\n'; } >"$work/rows_rest.in"
{ "$sudoku" >/dev/null; cat >"$work/rows_rest.rest"; } <"$work/rows_rest.in"
printf '\nrest\n' >"$work/rows_rest.expected"
cmp -s "$work/rows_rest.rest" "$work/rows_rest.expected" || fail "nine-row file: the rest was not left"

# Givens that repeat a digit: the run is as it was, with one warning on stderr naming the first
# repeat, "警告：第 1 行有两个 5".
{ printf '5 3 5 '; head -c 156 "$work/zeros.in"; } >"$work/repeat.in"
"$sudoku" <"$work/repeat.in" >"$work/repeat.out" 2>"$work/repeat.err"
status=$?
[ $status -eq 0 ] || fail "repeated given: exit status $status"
expect "$work/repeat.want" '\276\257\270\346\243\272\265\332 1 \320\320\323\320\301\275\270\366 5\n'
cmp -s "$work/repeat.err" "$work/repeat.want" || fail "repeated given: stderr is $(cat "$work/repeat.err")"
[ "$(sed -n 4p "$work/repeat.out")" = "5 3 5 0 0 0 0 0 0 " ] || [ "$line_end" = CRLF ] ||
  fail "repeated given: stdout changed"

# An interactive user typing row by row, with pauses, gets what a file gives.
printf '%s\n' "$rows" >"$work/rows.in"
"$sudoku" <"$work/rows.in" >"$work/rows.expected" 2>&1
rm -f "$work/fifo"
mkfifo "$work/fifo"
"$sudoku" <"$work/fifo" >"$work/typed_rows.out" 2>&1 &
pid=$!
exec 3>"$work/fifo"
printf '%s\n' "$rows" | while IFS= read -r row; do printf '%s\n' "$row" >&3; sleep 0.05; done
exec 3>&-
wait $pid || fail "rows typed one by one: exit status $?"
cmp -s "$work/typed_rows.out" "$work/rows.expected" || fail "rows typed one by one: stdout differs"

# On a terminal (a pseudo-terminal made by script(1), on Linux only): arguments get a note on
# stderr and the matrix is still read; after a refused matrix, the lines typed ahead are
# dropped rather than left for the shell, and after a matrix that is read they stay.
if [ "$line_end" = LF ] && command -v script >/dev/null 2>&1; then
  # at_terminal NAME INPUT_FILE ARGS...: runs the program on a pseudo-terminal fed with the
  # file, all of it typed before the program starts, then reads one more line there.
  at_terminal() {
    name=$1
    input=$2
    shift 2
    {
      printf 'sleep 0.5\n'
      printf '"%s"' "$sudoku"
      printf ' "%s"' "$@"
      printf ' >"%s" 2>"%s"\n' "$work/$name.out" "$work/$name.err"
      printf 'echo $? >"%s"\n' "$work/$name.status"
      printf 'if IFS= read -r line; then echo "$line"; else echo "(nothing)"; fi >"%s"\n' \
        "$work/$name.left"
    } >"$work/$name.sh"
    # script(1) ends the terminal's input once its own has ended; the timeout only keeps a
    # script that does not from hanging the suite.
    timeout 30 script -qec "sh $work/$name.sh" /dev/null <"$input" >/dev/null 2>&1
  }
  { printf '%s\n' "$puzzle"; printf 'next line\n'; } >"$work/tty_good.in"
  at_terminal tty_args "$work/tty_good.in" --help
  [ "$(cat "$work/tty_args.status")" = 0 ] || fail "arguments at a terminal: exit status $(cat "$work/tty_args.status")"
  # "注意：本程序不接受命令行参数，它从标准输入读取初始矩阵；说明见 sudoku-explain --help 和 man sudoku"
  # and, in a build from source, "从源码构建时：man -l" with the page in the source tree
  # (SUDOKU_SOURCE_MANUAL, from the test's environment).
  source_line=''
  [ -n "${SUDOKU_SOURCE_MANUAL:-}" ] && source_line='\264\323\324\264\302\353\271\271\275\250\312\261\243\272man -l %s\n'
  expect "$work/tty_args.want" '\327\242\322\342\243\272\261\276\263\314\320\362\262\273\275\323\312\334\303\374\301\356\320\320\262\316\312\375\243\254\313\374\264\323\261\352\327\274\312\344\310\353\266\301\310\241\263\365\312\274\276\330\325\363\243\273\313\265\303\367\274\373 sudoku-explain --help \272\315 man sudoku\n'"$source_line" ${SUDOKU_SOURCE_MANUAL:+"$SUDOKU_SOURCE_MANUAL"}
  cmp -s "$work/tty_args.err" "$work/tty_args.want" || fail "arguments at a terminal: stderr is $(cat "$work/tty_args.err")"
  [ "$(cat "$work/tty_args.left")" = "next line" ] || fail "after a matrix read at a terminal: the next line is gone"
  printf '0 0 x\n6 7 8\nnext line\n' >"$work/tty_bad.in"
  at_terminal tty_bad "$work/tty_bad.in"
  [ "$(cat "$work/tty_bad.status")" = 1 ] || fail "refused at a terminal: exit status $(cat "$work/tty_bad.status")"
  [ "$(cat "$work/tty_bad.left")" = "(nothing)" ] || fail "refused at a terminal: typed-ahead line left: $(cat "$work/tty_bad.left")"
  printf '%s\n' "$rows" >"$work/tty_rows.in"
  at_terminal tty_rows "$work/tty_rows.in"
  cmp -s "$work/tty_rows.out" "$work/rows.expected" || fail "rows at a terminal: stdout differs"
fi

if [ $failures -eq 0 ]; then echo "program test passed"; fi
exit $((failures != 0))
