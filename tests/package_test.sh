#!/bin/sh
# The packages as a user gets them: the Debian package passes lintian and, unpacked, its programs
# solve a puzzle; the Windows ZIP holds exactly its seven files, and its console programs solve
# the puzzle under wine. Usage: package_test.sh DEB ZIP [WINE]
set -u
deb=$1
zip=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
wine=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A puzzle that the deterministic pass solves, and its unique solution.
puzzle='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'
solution='534678912672195348198342567859761423426853791713924856961537284287419635345286179'

# solves NAME ENCODING COMMAND...: the deterministic block of a run is the solution.
solves() {
  name=$1
  encoding=$2
  shift 2
  echo "$puzzle" | "$@" >"$work/out" 2>"$work/err" || fail "$name: exit status $?"
  grid=$(iconv -f "$encoding" -t UTF-8 <"$work/out" | tr -d '\r' | sed -n '4,12p' | tr -d ' \n')
  [ "$grid" = "$solution" ] || fail "$name: the deterministic block is not the solution"
}

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian"; }
dpkg-deb -x "$deb" "$work/deb"
solves "deb sudoku" GBK "$work/deb/usr/bin/sudoku"
solves "deb sudoku-utf8" UTF-8 "$work/deb/usr/bin/sudoku-utf8"
echo "$puzzle" | "$work/deb/usr/bin/sudoku-batch" >"$work/batch.out" 2>&1 ||
  fail "deb sudoku-batch: exit status $?"
[ "$(cat "$work/batch.out")" = "$solution $solution" ] || fail "deb sudoku-batch: $(cat "$work/batch.out")"
# The page, which the packages hold when built with SUDOKU_WEB, as CI builds them.
grep -q 'createSudokuEngine' "$work/deb/usr/share/sudoku/sudoku.html" || fail "deb: no page"
echo "$puzzle" | "$work/deb/usr/bin/sudoku-explain" --json >"$work/explain.out" 2>&1 ||
  fail "deb sudoku-explain: exit status $?"
tail -n 1 "$work/explain.out" | grep -q "\"deterministic\":\"$solution\"" || fail "deb sudoku-explain: no solution"

top=$(basename "$zip" .zip)
cmake -E tar tf "$zip" | sort >"$work/zip.list"
printf '%s\n' "$top/LICENSE" "$top/README.md" "$top/sudoku-batch.exe" "$top/sudoku-utf8.exe" \
  "$top/sudoku.exe" "$top/sudoku.html" "$top/sudoku-explain.exe" |
  sort >"$work/zip.expected"
cmp -s "$work/zip.list" "$work/zip.expected" || { fail "ZIP file list:"; cat "$work/zip.list"; }
if [ -n "$wine" ]; then
  mkdir "$work/zip"
  (cd "$work/zip" && cmake -E tar xf "$zip")
  # Without address-space randomisation, which now and then keeps wine from starting a program.
  solves "zip sudoku.exe" GBK env WINEDEBUG=-all setarch -R "$wine" "$work/zip/$top/sudoku.exe"
  solves "zip sudoku-utf8.exe" UTF-8 env WINEDEBUG=-all setarch -R "$wine" \
    "$work/zip/$top/sudoku-utf8.exe"
fi

[ $failures -eq 0 ] && echo "package test passed"
exit $((failures != 0))
