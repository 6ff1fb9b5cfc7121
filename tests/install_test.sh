#!/bin/sh
# Installing into a scratch prefix puts exactly the listed files, and nothing of the Debian
# package alone; on Linux the manual pages gzipped, with sudoku-utf8's a link to that of sudoku,
# and `--strip` strips the programs.
# Usage: install_test.sh CMAKE BUILD_DIR LIST_FILE [windows]
set -eu
cmake=$1
build=$2
expected=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$prefix.found"
sort "$expected" >"$prefix.expected"
cmp -s "$prefix.found" "$prefix.expected" ||
  { fail "installed files differ from the list:"; diff "$prefix.expected" "$prefix.found"; }
rm -f "$prefix.found" "$prefix.expected"
if [ "${4:-}" != windows ]; then
  gzip -dc "$prefix/share/man/man1/sudoku-utf8.1.gz" | grep -q '^\.TH SUDOKU 1' ||
    fail "sudoku-utf8.1.gz is not the manual page"
  rm -rf "$prefix"/*
  "$cmake" --install "$build" --prefix "$prefix" --strip >/dev/null
  for program in "$prefix"/bin/*; do
    ! readelf -S "$program" | grep -q '\.symtab' || fail "--strip left the symbols in $program"
  done
fi
[ $status -eq 0 ] && echo "install test passed"
exit $status
