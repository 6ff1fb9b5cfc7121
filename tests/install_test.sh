#!/bin/sh
# Installing into a scratch prefix yields both programs and the manual page.
# Usage: install_test.sh CMAKE BUILD_DIR
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$1" --install "$2" --prefix "$prefix" >/dev/null
status=0
[ -x "$prefix/bin/sudoku" ] || { echo "FAIL: no bin/sudoku"; status=1; }
[ -x "$prefix/bin/sudoku-utf8" ] || { echo "FAIL: no bin/sudoku-utf8"; status=1; }
[ -s "$prefix/share/man/man1/sudoku.1" ] || { echo "FAIL: no share/man/man1/sudoku.1"; status=1; }
[ $status -eq 0 ] && echo "install test passed"
exit $status
