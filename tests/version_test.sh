#!/bin/sh
# One version everywhere: what the programs that take options print for --version, the manual
# pages' headers and the package's changelog all say the project's version.
# Usage: version_test.sh VERSION CHANGELOG MANUAL_PAGE... -- PROGRAM...
set -u
version=$1
changelog=$2
shift 2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

first=$(head -n 1 "$changelog")
case $first in
  *" ($version) "*) ;;
  *) fail "$changelog: the latest entry is not version $version: $first" ;;
esac
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  header=$(grep -m 1 '^\.TH ' "$1")
  case $header in
    *"\"sudoku $version\""*) ;;
    *) fail "$1: the header does not say \"sudoku $version\": $header" ;;
  esac
  shift
done
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || fail "no program to ask for its version"
for program in "$@"; do
  shown=$("$program" --version | tr -d '\r' | head -n 1)
  case $shown in
    *" $version") ;;
    *) fail "$program --version: '$shown', not version $version" ;;
  esac
done

[ $failures -eq 0 ] && echo "version test passed"
exit $((failures != 0))
