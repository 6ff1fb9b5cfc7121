#!/bin/sh
# The packages as a user gets them: the Debian package has a name of its own, passes lintian
# with no error or warning and, unpacked, its programs solve a puzzle; the Windows ZIP holds
# exactly its seven files, opens on a README for Windows, and its console programs solve the puzzle
# under wine. Usage: package_test.sh DEB ZIP [WINE]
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

# The package and its commands take names that no Debian package uses, where the apt lists
# can tell: they know the archive's own `sudoku`, a game.
package=$(dpkg-deb -f "$deb" Package)
dpkg-deb -x "$deb" "$work/deb"
if apt-cache show sudoku >/dev/null 2>&1; then
  for taken in "$package" $(ls "$work/deb/usr/bin"); do
    ! apt-cache show "$taken" >/dev/null 2>&1 || fail "Debian has a package named $taken"
  done
else
  echo "no apt lists: the names are not checked against Debian's packages"
fi
for program in "$work"/deb/usr/bin/*; do
  case $(basename "$program") in
    "$package" | "$package"-*) ;;
    *) fail "the package's command $(basename "$program") is not named after the package" ;;
  esac
  [ -e "$work/deb/usr/share/man/man1/$(basename "$program").1.gz" ] ||
    fail "no manual page for $(basename "$program")"
done
# glibc linked dynamically, as the archive expects; the C++ runtime statically, named in
# Built-Using.
for program in "$work"/deb/usr/bin/*; do
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
  case $needed in
    *libc.so.6*) ;;
    *) fail "$(basename "$program") does not link glibc dynamically: $needed" ;;
  esac
  case $needed in
    *libstdc++*) fail "$(basename "$program") needs the shared C++ runtime: $needed" ;;
  esac
done
[ -n "$(dpkg-deb -f "$deb" Built-Using)" ] || fail "no Built-Using for the static C++ runtime"

lintian --pedantic -I -E --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian"; }
! grep -q '^[EW]: ' "$work/lintian.log" || { cat "$work/lintian.log"; fail "lintian"; }
[ ! -e "$work/deb/usr/share/lintian/overrides" ] || fail "the package overrides lintian"
solves "deb $package" GBK "$work/deb/usr/bin/$package"
solves "deb $package-utf8" UTF-8 "$work/deb/usr/bin/$package-utf8"
echo "$puzzle" | "$work/deb/usr/bin/$package-batch" >"$work/batch.out" 2>&1 ||
  fail "deb $package-batch: exit status $?"
[ "$(cat "$work/batch.out")" = "$solution $solution" ] ||
  fail "deb $package-batch: $(cat "$work/batch.out")"
# The page, which the packages hold when built with SUDOKU_WEB, as CI builds them.
grep -q 'createSudokuEngine' "$work/deb/usr/share/$package/sudoku.html" || fail "deb: no page"
echo "$puzzle" | "$work/deb/usr/bin/$package-explain" --json >"$work/explain.out" 2>&1 ||
  fail "deb $package-explain: exit status $?"
tail -n 1 "$work/explain.out" | grep -q "\"deterministic\":\"$solution\"" ||
  fail "deb $package-explain: no solution"

top=$(basename "$zip" .zip)
cmake -E tar tf "$zip" | sort >"$work/zip.list"
printf '%s\n' "$top/LICENSE" "$top/README.txt" "$top/sudoku-batch.exe" "$top/sudoku-utf8.exe" \
  "$top/sudoku.exe" "$top/sudoku.html" "$top/sudoku-explain.exe" |
  sort >"$work/zip.expected"
cmp -s "$work/zip.list" "$work/zip.expected" || { fail "ZIP file list:"; cat "$work/zip.list"; }
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
# The README for Windows: UTF-8 with a byte-order mark, for Notepad, every line ending in CR LF,
# in Chinese and English, naming every program of the ZIP.
readme=$work/zip/$top/README.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' \n')" = efbbbf ] || fail "README.txt: no byte-order mark"
[ "$(tr -d '\r' <"$readme" | wc -l)" -eq "$(grep -c "$(printf '\r')$" "$readme")" ] ||
  fail "README.txt: a line does not end in CR LF"
iconv -f UTF-8 -t UTF-8 <"$readme" >/dev/null 2>&1 || fail "README.txt: not UTF-8"
# The version in its first line is the ZIP's own (sudoku-VERSION-win64.zip).
version=${top#sudoku-}
version=${version%-win64}
head -n 1 "$readme" | grep -qF "sudoku $version (" || fail "README.txt: not for version $version"
for text in '运行方法' 'How to run them' 'chcp 936' 'sudoku.exe < puzzle.txt'; do
  grep -qF "$text" "$readme" || fail "README.txt: no \"$text\""
done
for program in "$work/zip/$top"/*.exe "$work/zip/$top"/*.html; do
  grep -qF "$(basename "$program")" "$readme" || fail "README.txt does not name $(basename "$program")"
done
if [ -n "$wine" ]; then
  # Without address-space randomisation, which now and then keeps wine from starting a program.
  solves "zip sudoku.exe" GBK env WINEDEBUG=-all setarch -R "$wine" "$work/zip/$top/sudoku.exe"
  solves "zip sudoku-utf8.exe" UTF-8 env WINEDEBUG=-all setarch -R "$wine" \
    "$work/zip/$top/sudoku-utf8.exe"
fi

[ $failures -eq 0 ] && echo "package test passed"
exit $((failures != 0))
