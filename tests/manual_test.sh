#!/bin/sh
# Each manual page formats with no warning. Usage: manual_test.sh GROFF PAGE...
set -u
groff=$1
shift
status=0
for page in "$@"; do
  warnings=$("$groff" -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || { echo "FAIL: $page:"; echo "$warnings" | head -n 20; status=1; }
  # A Chinese gloss in parentheses stands a space apart from the English word before it.
  glued=$("$groff" -man -Tutf8 "$page" 2>/dev/null | sed 's/.\x08//g' | LC_ALL=C grep -n '[A-Za-z](['"$(printf '\200-\377')"']')
  [ -z "$glued" ] || { echo "FAIL: $page: a gloss without a space:"; echo "$glued"; status=1; }
done
[ $status -eq 0 ] && echo "manual test passed"
exit $status
