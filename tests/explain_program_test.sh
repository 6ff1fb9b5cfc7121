#!/bin/sh
# Runs the built explain program as a user or a script would: its result blocks against the
# console program's, the same messages for bad input, exit statuses, usage errors, colour and its
# absence, and JSON Lines on standard output.
# Usage: explain_program_test.sh EXPLAIN SUDOKU_UTF8 PUZZLES_DIR [LINE_END]  (LF or CRLF)
set -u
explain=$1
sudoku_utf8=$2
puzzles=$3
line_end=${4:-LF}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
esc=$(printf '\033')

# A puzzle whose first trial fails and whose second holds, and a board with a repeated digit.
head -n 3 "$puzzles/eased.txt" | tail -n 1 | cut -c 1-81 >"$work/puzzle.in"
printf '5.....5..%072d\n' 0 >"$work/repeated.in"

for input in puzzle repeated; do
  "$sudoku_utf8" <"$work/$input.in" >"$work/$input.sudoku" 2>"$work/$input.sudoku.err"
  for lang in zh en; do
    "$explain" --lang=$lang <"$work/$input.in" >"$work/$input.$lang" 2>"$work/$input.$lang.err"
    status=$?
    [ $status -eq 0 ] || fail "$input, --lang=$lang: exit status $status"
    # The console program's warnings, such as that for a repeated given, in the language asked for.
    if [ $lang = zh ]; then
      cmp -s "$work/$input.$lang.err" "$work/$input.sudoku.err" || fail "$input: another warning than sudoku-utf8's"
    elif [ -s "$work/$input.sudoku.err" ]; then
      grep -q '^warning: ' "$work/$input.$lang.err" || fail "$input, --lang=en: no English warning"
    fi
    # The output ends with the result blocks exactly as the console program prints them.
    blocks=$(($(wc -l <"$work/$input.sudoku") - 2))
    tail -n "$blocks" "$work/$input.sudoku" >"$work/blocks.expected"
    tail -n "$blocks" "$work/$input.$lang" >"$work/blocks.out"
    cmp -s "$work/blocks.out" "$work/blocks.expected" || fail "$input, --lang=$lang: result blocks differ from sudoku-utf8"
    grep -q "$esc" "$work/$input.$lang" && fail "$input, --lang=$lang: colour on a pipe"
  done
done
grep -q '^第 1 轮，.*（第 . 步）：' "$work/puzzle.zh" || fail "no placement in Chinese words"
grep -q '^Sweep 1, .* (step .): ' "$work/puzzle.en" || fail "no placement in English words"
grep -q '没有随机性结果' "$work/repeated.zh" || fail "repeated digit: no word on the missing random result"

# Colour: never on a pipe unless asked for; asked for, it wins over NO_COLOR.
"$explain" --color=always <"$work/puzzle.in" | grep -q "$esc" || fail "--color=always: no colour"
NO_COLOR=1 "$explain" --color=always <"$work/puzzle.in" | grep -q "$esc" || fail "--color=always under NO_COLOR: no colour"
NO_COLOR=1 "$explain" --color=auto <"$work/puzzle.in" | grep -q "$esc" && fail "--color=auto under NO_COLOR: colour"
"$explain" --color=never <"$work/puzzle.in" | grep -q "$esc" && fail "--color=never: colour"
"$explain" --json --color=always <"$work/puzzle.in" | grep -q "$esc" && fail "--json: colour"

# JSON Lines: objects only, from the puzzle to the two results.
"$explain" --json <"$work/puzzle.in" >"$work/json.out"
[ $? -eq 0 ] || fail "--json: exit status"
grep -qv '^{.*}.\{0,1\}$' "$work/json.out" && fail "--json: a line that is not one object"
head -n 1 "$work/json.out" | grep -q '^{"type":"puzzle","puzzle":"[0-9]\{81\}","solutions":1,"solution":"[0-9]\{81\}"}' ||
  fail "--json: the first line is not the puzzle"
tail -n 1 "$work/json.out" | grep -q '^{"type":"result","deterministic":"[0-9]\{81\}","random":"[0-9]\{81\}"' ||
  fail "--json: the last line is not the results"

# Bad input: the prompt alone, and the console program's very message.
printf '0 0 zz' | "$explain" >"$work/bad.out" 2>"$work/bad.err"
status=$?
[ $status -eq 1 ] || fail "bad input: exit status $status"
printf '0 0 zz' | "$sudoku_utf8" >"$work/bad.sudoku" 2>"$work/bad.sudoku.err"
cmp -s "$work/bad.err" "$work/bad.sudoku.err" || fail "bad input: another message than sudoku-utf8's"
cmp -s "$work/bad.out" "$work/bad.sudoku" || fail "bad input: stdout is not the prompt alone"
printf '0 0 zz' | "$explain" --lang=en >/dev/null 2>"$work/bad.en.err"
grep -q "^input error: " "$work/bad.en.err" || fail "bad input, --lang=en: no English message"

# Usage errors as sudoku-batch gives them: a message, a hint, status 2.
for args in --bogus --color=sometimes --lang=fr; do
  "$explain" $args <"$work/puzzle.in" >"$work/usage.out" 2>"$work/usage.err"
  status=$?
  [ $status -eq 2 ] || fail "$args: exit status $status"
  [ -s "$work/usage.out" ] && fail "$args: something on stdout"
  grep -q '^sudoku-explain：' "$work/usage.err" || fail "$args: no message"
done
"$explain" --lang en --bogus >/dev/null 2>"$work/usage.err" </dev/null
tr -d '\r' <"$work/usage.err" >"$work/usage.lf"
printf "sudoku-explain: unknown option '--bogus'\nTry 'sudoku-explain --help'.\n" >"$work/usage.expected"
cmp -s "$work/usage.lf" "$work/usage.expected" || fail "--lang en --bogus: not the English usage error"

# Options as getopt_long reads them, as in sudoku-batch: the last --lang wins, -- ends the
# options, an abbreviation of one option is that option. Each row: the exit status, what the
# first lines of standard output and of standard error begin with, and the arguments.
while IFS='|' read -r expected out_start err_start args; do
  # shellcheck disable=SC2086
  "$explain" $args <"$work/puzzle.in" >"$work/form.out" 2>"$work/form.err"
  status=$?
  [ $status -eq "$expected" ] || fail "$args: exit status $status, not $expected"
  out_line=$(head -n 1 "$work/form.out" | tr -d '\r')
  err_line=$(head -n 1 "$work/form.err" | tr -d '\r')
  case $out_line in "$out_start"*) ;; *) fail "$args: standard output begins '$out_line'" ;; esac
  case $err_line in "$err_start"*) ;; *) fail "$args: standard error begins '$err_line'" ;; esac
  [ "$expected" -eq 0 ] || [ ! -s "$work/form.out" ] || fail "$args: something on stdout"
done <<'FORMS'
0|Usage: sudoku-explain [OPTIONS]||--lang=zh --lang=en --help
0|用法：sudoku-explain [选项]||--lang=en --lang=zh --help
0|Usage: sudoku-explain [OPTIONS]||--lang zh --lang en --help
0|Usage: sudoku-explain [OPTIONS]||--la=en --he
0|Usage: sudoku-explain [OPTIONS]||--lan en -h --
0|sudoku-explain ||--vers
0|请输入初始矩阵||--
0|{"||--json --
0|{"||--js
0|请输入初始矩阵||--cand --col=never --
0|请输入初始矩阵||--colour=never --color --colo=auto
2||sudoku-explain：--help：|-- --help
2||sudoku-explain：多余的参数“b”|a b
2||sudoku-explain：选项“--c”有歧义，可以是 --color, --colour, --candidates|--c
2||sudoku-explain: option '--c' is ambiguous; possibilities: --color, --colour, --candidates|--lang en --c=1
2||sudoku-explain: option '--json' takes no value|--lang=en --json=1
2||sudoku-explain：选项“--no-intro”不带值|--no-intro=x
2||sudoku-explain: option '--lang' needs a value|--lang=en --lang
2||sudoku-explain: unknown option '--x\\y'|--lang en --x\y
2||sudoku-explain: invalid value in option '--lang=fr'|--lang=fr --lang=en
2||sudoku-explain：未知的选项“--bogus”|--lang=en --bogus --lang=zh
2||sudoku-explain：选项“--lang”需要一个值|--lang
2||sudoku-explain: invalid value in option '--lang'|--lang en --lang de
2||sudoku-explain：选项的值不对：“--col=sometimes”|--col=sometimes
FORMS
# A FILE, standard input as '-', and --puzzle N counted as sudoku-batch counts: a comment, a
# header, a line without a puzzle and a grid on nine lines among them. Each explains what that
# puzzle alone on standard input gives; a word on standard error says how many more follow.
p2=$(head -n 5 "$puzzles/eased.txt" | tail -n 1 | cut -c 1-81)
{
  echo "puzzle,note"
  cat "$work/puzzle.in"
  echo "# a comment"
  echo "x"
  echo "$p2" | fold -w 9
  cat "$work/repeated.in"
} >"$work/file.in"
echo "$p2" >"$work/p2.in"
"$explain" --lang=en <"$work/p2.in" >"$work/p2.expected" 2>/dev/null
"$explain" --lang=en <"$work/repeated.in" >"$work/repeated.expected" 2>/dev/null
while IFS='|' read -r expected status err_start args; do
  # shellcheck disable=SC2086
  "$explain" --lang=en $args <"$work/file.in" >"$work/file.out" 2>"$work/file.err"
  got=$?
  [ $got -eq "$status" ] || fail "explain $args: exit status $got, not $status"
  [ -z "$expected" ] || cmp -s "$work/file.out" "$work/$expected" || fail "explain $args: not the output of $expected"
  err_line=$(grep -v '^warning' "$work/file.err" | head -n 1 | tr -d '\r')
  case $err_line in "$err_start"*) ;; *) fail "explain $args: standard error begins '$err_line'" ;; esac
done <<FILES
p2.expected|0|sudoku-explain: 1 more puzzle in $work/file.in; --puzzle 3 explains the next|--puzzle 2 $work/file.in
repeated.expected|0||--puzzle=3 -- $work/file.in
p2.expected|0|sudoku-explain: 1 more puzzle in (standard input); --puzzle 3|- --puzzle 2
|1|sudoku-explain: $work/file.in holds 3 puzzles|$work/file.in --puzzle 4
|2|sudoku-explain: $work/missing.in: No such file or directory|$work/missing.in
FILES
# Without --puzzle, FILE is read as standard input is, its first matrix in any form.
"$explain" --lang=en "$work/p2.in" >"$work/file.out" 2>"$work/file.err" || fail "explain FILE: exit status"
cmp -s "$work/file.out" "$work/p2.expected" || fail "explain FILE: not what standard input gives"
[ ! -s "$work/file.err" ] || fail "explain FILE: a message: $(cat "$work/file.err")"
{ cat "$work/p2.in"; cat "$work/repeated.in"; } | "$explain" --lang=en - >"$work/file.out" 2>"$work/file.err"
cmp -s "$work/file.out" "$work/p2.expected" || fail "explain -: not the first puzzle's"
grep -q "1 more puzzle in (standard input)" "$work/file.err" || fail "explain -: no word on the puzzle left"

# How the schedule works at the head, once, and left out with --no-intro.
[ "$(grep -c '^How the schedule works: ' "$work/puzzle.en")" -eq 1 ] || fail "--lang=en: not one summary"
"$explain" --lang=en --no-intro <"$work/puzzle.in" | grep -q '^How the schedule works' &&
  fail "--no-intro: a summary"

"$explain" --help >"$work/help.out" 2>&1 || fail "--help: exit status"
grep -q '^用法：sudoku-explain' "$work/help.out" || fail "--help: no usage line"
"$explain" --help --lang=en | grep -q '^Usage: sudoku-explain' || fail "--help --lang=en: no usage line"
# The help fits an 80-column terminal in both languages, a Chinese character two columns wide.
for lang in zh en; do
  width=$("$explain" --help --lang=$lang | tr -d '\r' | LC_ALL=C.UTF-8 wc -L)
  [ "$width" -le 80 ] || fail "--help --lang=$lang: a line of $width columns"
done
"$explain" --version | grep -q '^sudoku-explain [0-9]' || fail "--version"

# Output that cannot be written: status 2 and a message.
if [ "$line_end" = LF ] && [ -w /dev/full ]; then
  "$explain" <"$work/puzzle.in" >/dev/full 2>"$work/full.err"
  status=$?
  [ $status -eq 2 ] || fail "full disk: exit status $status"
  grep -q '输出错误' "$work/full.err" || fail "full disk: no message"
fi

[ $failures -eq 0 ] && echo "explain program test passed"
[ $failures -eq 0 ]
