#!/bin/sh
# Each manual page formats with no warning. Usage: manual_test.sh GROFF PAGE...
set -u
groff=$1
shift
status=0
for page in "$@"; do
  warnings=$("$groff" -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || { echo "FAIL: $page:"; echo "$warnings" | head -n 20; status=1; }
done
[ $status -eq 0 ] && echo "manual test passed"
exit $status
