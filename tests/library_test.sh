#!/bin/sh
# The C library as a user gets it from `cmake --install`: installed into one folder and moved to
# another, a C program built through pkg-config and a CMake project built through find_package
# both give exactly sudoku-batch's result lines over both corpora and over puzzles without a
# random result (tests/library/no_random.txt: four whose guesses both end in a repeated digit,
# two with repeated givens), and the library says the programs' version.
# Usage: library_test.sh CMAKE BUILD_DIR SUDOKU_BATCH PUZZLES_DIR  (exit 77: skipped)
set -u
cmake=$1
build=$2
batch=$3
puzzles=$4
here=$(cd "$(dirname "$0")" && pwd)
command -v pkg-config >/dev/null 2>&1 || { echo "skipped: no pkg-config"; exit 77; }
command -v cc >/dev/null 2>&1 || { echo "skipped: no C compiler (cc)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cmake" --install "$build" --prefix "$work/installed" >/dev/null || { echo "FAIL: install"; exit 1; }
mv "$work/installed" "$work/moved"
prefix=$work/moved
pc=$(find "$prefix" -name sudoku-schedule.pc)
export PKG_CONFIG_PATH="$(dirname "$pc")"
cc -o "$work/pkg_client" "$here/library/schedule_client.c" $(pkg-config --cflags --libs sudoku-schedule) \
  -Wl,-rpath,"$(pkg-config --variable=libdir sudoku-schedule)" || fail "the pkg-config client does not build"
"$cmake" -S "$here/library/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$prefix" >"$work/log" 2>&1 &&
  "$cmake" --build "$work/consumer" >>"$work/log" 2>&1 ||
  { cat "$work/log"; fail "the find_package project does not build"; }

cat "$puzzles/diabolical.txt" "$puzzles/eased.txt" "$here/library/no_random.txt" | cut -c1-81 >"$work/input"
[ "$(wc -l <"$work/input")" -gt 1000 ] || fail "the corpora in $puzzles are missing"
"$batch" "$work/input" >"$work/expected" || fail "sudoku-batch: exit status $?"
[ "$(grep -c ' -$' "$work/expected")" -ge 6 ] || fail "the input has too few puzzles without a random result"
version=$("$batch" --version | sed 's/.* //')
for client in "$work/pkg_client" "$work/consumer/schedule_client"; do
  [ -x "$client" ] || continue
  "$client" "$work/input" >"$work/out" || fail "$client: exit status $?"
  cmp -s "$work/expected" "$work/out" || fail "$client: results differ from sudoku-batch's"
  [ "$("$client" --version)" = "$version" ] || fail "$client: version $("$client" --version), not $version"
  case $("$client" --engine) in
    base | AVX2 | AVX-512) ;;
    *) fail "$client: engine $("$client" --engine)" ;;
  esac
done
[ $failures -eq 0 ] && echo "library test passed"
exit $((failures != 0))
