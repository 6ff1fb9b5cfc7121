#!/bin/sh
# The UTF-8 build writes what the GBK build writes, re-encoded, byte for byte, on both streams
# and with the same exit status. Usage: encoding_test.sh GBK_PROGRAM UTF8_PROGRAM PUZZLE_FILE
set -u
gbk=$1
utf8=$2
puzzles=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

[ -r "$puzzles" ] || { echo "FAIL: puzzle corpus not found at $puzzles"; exit 1; }

i=0
while [ $i -lt 81 ]; do printf '0 ' >>"$work/case_zeros"; i=$((i + 1)); done
head -n 40 "$puzzles" | cut -c1-81 | split -l 1 - "$work/case_puzzle_"
printf '0 0 x' >"$work/case_word"
printf '' >"$work/case_empty"
printf '0 12' >"$work/case_range"
printf '5 5 0 0 0 0 0 0 0 %.0s' 1 >"$work/case_short"

for input in "$work"/case_*; do
  "$gbk" <"$input" >"$work/gbk.out" 2>"$work/gbk.err"
  gbk_status=$?
  "$utf8" <"$input" >"$work/utf8.out" 2>"$work/utf8.err"
  utf8_status=$?
  name=$(basename "$input")
  [ $gbk_status -eq $utf8_status ] || { echo "FAIL: $name: status $gbk_status vs $utf8_status"; failures=$((failures + 1)); }
  for stream in out err; do
    iconv -f GBK -t UTF-8 <"$work/gbk.$stream" >"$work/converted.$stream" ||
      { echo "FAIL: $name: GBK $stream does not convert"; failures=$((failures + 1)); }
    cmp -s "$work/converted.$stream" "$work/utf8.$stream" ||
      { echo "FAIL: $name: UTF-8 std$stream differs from the GBK one re-encoded"; failures=$((failures + 1)); }
  done
  cmp -s "$work/gbk.out" "$work/utf8.out" &&
    { echo "FAIL: $name: both builds wrote GBK"; failures=$((failures + 1)); }
done
[ $failures -eq 0 ] && echo "encoding test passed"
exit $((failures != 0))
