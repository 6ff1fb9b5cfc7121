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

if [ $failures -eq 0 ]; then echo "program test passed"; fi
exit $((failures != 0))
