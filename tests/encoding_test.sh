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
head -n 1 "$puzzles" | cut -c1-80 >"$work/case_one_line_short"
head -n 1 "$puzzles" | cut -c1-81 | tr 0 x >"$work/case_placeholder"
printf '%081d\n' 0 >"$work/case_one_number"
printf '0 %0100d' 1 >"$work/case_cut"
head -n 1 "$puzzles" | cut -c1-81 | tr 0 . | fold -w 9 >"$work/case_rows"
head -n 1 "$puzzles" | cut -c1-81 | fold -w 9 | sed '3s/.$//' >"$work/case_short_row"
head -n 1 "$puzzles" | cut -c1-45 | fold -w 9 >"$work/case_rows_ended"
head -n 1 "$puzzles" | cut -c1-81 | fold -w 9 | sed '2s/^\(....\)./\1x/' >"$work/case_row_letter"
printf '5 3 5 ' >"$work/case_repeat"
i=0
while [ $i -lt 78 ]; do printf '0 ' >>"$work/case_repeat"; i=$((i + 1)); done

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
# Each build reads the byte-order mark, the full-width forms and the ideographic full stop, in its
# own encoding, and the nine-row form and lone dots, as the same puzzle on one line in ASCII.
# The forms are written in GBK here and re-encoded for the UTF-8 build.
head -n 1 "$puzzles" | cut -c1-81 | tr 0 . >"$work/ascii"
wide_digits() { sed 's/0/\xA3\xB0/g; s/1/\xA3\xB1/g; s/2/\xA3\xB2/g; s/3/\xA3\xB3/g; s/4/\xA3\xB4/g; s/5/\xA3\xB5/g; s/6/\xA3\xB6/g; s/7/\xA3\xB7/g; s/8/\xA3\xB8/g; s/9/\xA3\xB9/g'; }
{ printf '\357\273\277'; cat "$work/ascii"; } >"$work/form_mark"
sed 's/\./\xA3\xAE/g' "$work/ascii" >"$work/form_wide_stops"
sed 's/\./\xA3\xAE/g' "$work/ascii" | wide_digits >"$work/form_wide_one_line"
sed 's/\./0/g; s/./& /g' "$work/ascii" | wide_digits | sed 's/ /\xA1\xA1/g' >"$work/form_wide_spaced"
sed 's/\./\xA1\xA3/g' "$work/ascii" >"$work/form_ideographic_stops"
fold -w 9 "$work/ascii" >"$work/form_rows"
fold -w 9 "$work/ascii" | sed 's/\./\xA1\xA3/g' >"$work/form_rows_ideographic_stops"
fold -w 9 "$work/ascii" | wide_digits | sed 's/\./\xA3\xAE/g' >"$work/form_rows_wide"
sed 's/./& /g' "$work/ascii" >"$work/form_lone_dots"
sed 's/./& /g; s/\./\xA1\xA3/g' "$work/ascii" >"$work/form_lone_ideographic_stops"
for program in "$gbk" "$utf8"; do
  "$program" <"$work/ascii" >"$work/twin.out" 2>&1
  for form in "$work"/form_*; do
    if [ "$program" = "$utf8" ] && [ "$(basename "$form")" != form_mark ]; then
      iconv -f GBK -t UTF-8 <"$form" >"$work/input"
    else
      cp "$form" "$work/input"
    fi
    "$program" <"$work/input" >"$work/form.out" 2>&1
    cmp -s "$work/form.out" "$work/twin.out" ||
      { echo "FAIL: $(basename "$program") $(basename "$form"): not read as its ASCII twin"; failures=$((failures + 1)); }
  done
done

[ $failures -eq 0 ] && echo "encoding test passed"
exit $((failures != 0))
