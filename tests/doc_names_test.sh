#!/bin/sh
# The documents cannot drift from the tree: every file or folder of the project that README.md and
# doc/*.md name in backticks exists. A name with a folder of the tree is looked up as it stands, a
# bare file name anywhere in the tree; names under build/ and shared libraries are made by a
# build, and a file of another project is named on a line that names the project (tdoku,
# qqwing), which is skipped.
# Usage: doc_names_test.sh SOURCE_DIR
set -u
source_dir=$1
cd "$source_dir" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

find . -path ./build -prune -o -path ./.git -prune -o -type f -print | sed 's|.*/||' | sort -u \
  >"$work/basenames"
folders='engine|io|console|batch|explain|reference|library|python|tests|fuzz|bench|web|doc|packaging|cmake|tools|puzzles|\.ci'
documents="README.md $(ls doc/*.md)"
[ -n "$(ls doc/*.md 2>/dev/null)" ] || fail "no doc/*.md"
checked=0
for document in $documents; do
  # Each name in backticks with its line number, from the lines that name no other project.
  awk 'tolower($0) !~ /tdoku|qqwing/ {
         line = $0
         while (match(line, /`[^` ]+`/)) {
           print NR, substr(line, RSTART + 1, RLENGTH - 2)
           line = substr(line, RSTART + RLENGTH)
         }
       }' "$document" >"$work/names"
  while read -r number name; do
    case $name in
      # Shared libraries are made by a build, whatever their version's last number.
      build/* | /* | *'*'* | *'{'* | *'$'* | *.so | *.so.*) continue ;;
    esac
    if printf '%s\n' "$name" | grep -qE "^($folders)/"; then
      checked=$((checked + 1))
      [ -e "$name" ] || fail "$document:$number: no $name in the tree"
    elif printf '%s\n' "$name" | grep -qE '^[A-Za-z0-9_.-]+\.(h|cc|c|md|sh|cmake|json|cjs|js|css|py|1|png|in)$'; then
      checked=$((checked + 1))
      grep -qxF "$name" "$work/basenames" || fail "$document:$number: no file $name in the tree"
    fi
  done <"$work/names"
  echo "$checked" >"$work/checked"
done
# A check that found no name at all would pass on anything.
[ "$(cat "$work/checked" 2>/dev/null || echo 0)" -gt 50 ] || fail "fewer than 50 names found"
[ $failures -eq 0 ] && echo "doc names test passed: $(cat "$work/checked") names"
exit $((failures != 0))
