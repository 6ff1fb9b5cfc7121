#!/bin/sh
# The Windows programs on a console, under wine: a program whose standard output is a terminal
# gets a wine console, and what the console shows lands in script(1)'s typescript as UTF-8.
# - On a Chinese console (code page 936) every program's texts read right; the UTF-8 programs
#   read right on a console of another code page too (437, for an English locale).
# - The pause: typed at the console, a program is its console's only process, as after a
#   double-click, so it ends by asking for Enter; the Enter typed ahead with the matrix does not
#   end the wait. With input or output redirected it adds nothing.
# Usage: windows_console_test.sh GBK_PROGRAM UTF8_PROGRAM...  (commands that start them in wine)
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

puzzle='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'
echo "$puzzle" >"$work/puzzle.txt"
prompt='请输入初始矩阵：'
heading='计算机的确定性结果为'
pause='按回车键退出…'
pause_gbk=$(printf '%s' "$pause" | iconv -f UTF-8 -t GBK)

# A Chinese locale, made here when the system has none: wine takes its code pages from it.
chinese=zh_CN.UTF-8
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\{0,1\}8$'; then
  mkdir "$work/locales"
  localedef -i zh_CN -f UTF-8 "$work/locales/$chinese" >/dev/null 2>&1 ||
    { echo "FAIL: cannot make the $chinese locale"; exit 1; }
  LOCPATH=$work/locales
  export LOCPATH
fi

# shows TYPESCRIPT TEXT: the console showed the text (below the typescript's header, which names
# the command).
shows() { tail -n +2 "$1" 2>/dev/null | LC_ALL=C grep -qF "$2"; }

# on_console NAME LOCALE COMMAND: runs the command on a terminal, its input from the file
# $work/NAME.in, and leaves the typescript in $work/NAME.ts.
on_console() {
  LANG=$2 LC_ALL=$2 timeout 120 script -qfec "$3" "$work/$1.ts" <"$work/$1.in" >/dev/null 2>&1 ||
    fail "$1: status $?"
}

# wait_for TYPESCRIPT TEXT: until the console shows the text, for at most a minute.
wait_for() {
  tries=0
  while ! shows "$1" "$2" && [ $tries -lt 600 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
}

gbk_program=$1
shift
for program in "$gbk_program" "$@"; do
  name=$(basename "$program")
  : >"$work/$name.in"
  on_console "$name" "$chinese" "$program <$work/puzzle.txt"
  shows "$work/$name.ts" "$prompt" || fail "$name on code page 936: no $prompt in: $(cat "$work/$name.ts")"
  shows "$work/$name.ts" "$heading" || fail "$name on code page 936: no $heading"
  ! shows "$work/$name.ts" "$pause" || fail "$name with input redirected: it waits for Enter"
done
for program in "$@"; do
  name=$(basename "$program").437
  : >"$work/$name.in"
  on_console "$name" C.UTF-8 "$program <$work/puzzle.txt"
  shows "$work/$name.ts" "$prompt" || fail "$name on code page 437: no $prompt in: $(cat "$work/$name.ts")"
done

# Typed at the console: the keys go in only a moment after the program shows what it waits for,
# since what is typed before wine has set up its console reaches the program otherwise. Enter is
# CR, as a terminal sends it.
for program in "$gbk_program" "$@"; do
  name=$(basename "$program").typed
  mkfifo "$work/$name.in"
  on_console "$name" "$chinese" "$program; echo exit status \$?" &
  exec 3>"$work/$name.in"
  wait_for "$work/$name.ts" "$prompt"
  sleep 1
  printf '%s\r\r' "$puzzle" >&3  # an Enter too many, typed ahead
  wait_for "$work/$name.ts" "$pause"
  sleep 2
  ! shows "$work/$name.ts" "exit status" || fail "$name: the Enter typed ahead ended the wait"
  printf '\r' >&3
  wait_for "$work/$name.ts" "exit status"
  exec 3>&-
  wait
  shows "$work/$name.ts" "$pause" || fail "$name at the console: no $pause in: $(cat "$work/$name.ts")"
  shows "$work/$name.ts" "exit status 0" || fail "$name at the console: $(tail -n 3 "$work/$name.ts")"

  # Output to a file: the console is still the program's alone, but nobody reads it there.
  name=$(basename "$program").redirected
  mkfifo "$work/$name.in"
  on_console "$name" "$chinese" "$program >$work/$name.out; echo exit status \$?" &
  exec 3>"$work/$name.in"
  tries=0
  while [ ! -s "$work/$name.out" ] && [ $tries -lt 600 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  sleep 1
  printf '%s\r' "$puzzle" >&3
  wait_for "$work/$name.ts" "exit status"
  exec 3>&-
  wait
  shows "$work/$name.ts" "exit status 0" || fail "$name: $(tail -n 3 "$work/$name.ts")"
  ! LC_ALL=C grep -qF -e "$pause" -e "$pause_gbk" "$work/$name.out" ||
    fail "$name: the output asks for Enter"
done

[ $failures -eq 0 ] && echo "windows console test passed"
exit $((failures != 0))
