#!/bin/sh
# Installing into a scratch prefix yields both programs and the manual page.
# Usage: install_test.sh CMAKE BUILD_DIR [EXECUTABLE_SUFFIX]
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$1" --install "$2" --prefix "$prefix" >/dev/null
status=0
suffix=${3:-}
for program in sudoku sudoku-utf8; do
  [ -x "$prefix/bin/$program$suffix" ] || { echo "FAIL: no bin/$program$suffix"; status=1; }
done
[ -s "$prefix/share/man/man1/sudoku.1" ] || { echo "FAIL: no share/man/man1/sudoku.1"; status=1; }
[ $status -eq 0 ] && echo "install test passed"
exit $status
