#!/bin/sh
# Installing into a scratch prefix yields both programs and their documents: on Linux the
# manual page, gzipped, with sudoku-utf8 linked to it, and the package's documents; on Windows
# everything at the top, with the README and the licence.
# Usage: install_test.sh CMAKE BUILD_DIR [windows]
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$1" --install "$2" --prefix "$prefix" >/dev/null
status=0
check() { [ -e "$prefix/$1" ] || { echo "FAIL: no $1"; status=1; }; }
if [ "${3:-}" = windows ]; then
  for file in sudoku.exe sudoku-utf8.exe sudoku-batch.exe sudoku-explain.exe README.md LICENSE; do check "$file"; done
else
  for file in bin/sudoku bin/sudoku-utf8 bin/sudoku-batch bin/sudoku-explain share/man/man1/sudoku.1.gz \
    share/man/man1/sudoku-utf8.1.gz share/man/man1/sudoku-batch.1.gz \
    share/man/man1/sudoku-explain.1.gz share/doc/sudoku/copyright \
    share/doc/sudoku/changelog.gz; do
    check "$file"
  done
  gzip -dc "$prefix/share/man/man1/sudoku-utf8.1.gz" | grep -q '^\.TH SUDOKU 1' ||
    { echo "FAIL: sudoku-utf8.1.gz is not the manual page"; status=1; }
fi
[ $status -eq 0 ] && echo "install test passed"
exit $status
