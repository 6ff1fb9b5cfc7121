#!/bin/sh
# Runs the built program as a user or a script would: exit statuses, stdout bytes, and what
# happens when standard output cannot be written.
set -u
sudoku=$1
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

printf "$prompt\n\n$deterministic\n$zeros\n$random\n$zeros\n" >"$work/zeros.expected"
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

printf "$prompt\n" >"$work/prompt.expected"
printf '0 0 zz' | "$sudoku" >"$work/bad.out" 2>"$work/bad.err"
status=$?
[ $status -eq 1 ] || fail "bad input: exit status $status"
cmp -s "$work/bad.out" "$work/prompt.expected" || fail "bad input: stdout is not the prompt alone"
[ "$(wc -l <"$work/bad.err")" -eq 1 ] || fail "bad input: expected one line on stderr"

</dev/null "$sudoku" >"$work/empty.out" 2>/dev/null
status=$?
[ $status -eq 1 ] || fail "no input: exit status $status"

if [ -w /dev/full ]; then
  "$sudoku" <"$work/zeros.in" >/dev/full 2>"$work/full.err"
  status=$?
  [ $status -eq 2 ] || fail "full disk: exit status $status"
  [ -s "$work/full.err" ] || fail "full disk: nothing said on stderr"
fi

"$sudoku" <"$work/zeros.in" >&- 2>"$work/closed.err"
status=$?
[ $status -eq 2 ] || fail "closed stdout: exit status $status"
[ -s "$work/closed.err" ] || fail "closed stdout: nothing said on stderr"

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
