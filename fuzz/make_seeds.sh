#!/bin/sh
# Writes seed inputs for the fuzz targets into OUT_DIR: the bad-input cases kept in fuzz/seeds,
# and puzzles taken from the corpora, spaced out for the dialogue and as raw digits for the
# engine. Usage: make_seeds.sh PUZZLES_DIR OUT_DIR [PUZZLES_PER_FILE]
set -eu
puzzles=$1
out=$2
count=${3:-200}
here=$(dirname "$0")
mkdir -p "$out/dialogue" "$out/engine"
cp "$here"/seeds/* "$out/dialogue/"
for file in "$puzzles"/*.txt; do
  name=$(basename "$file" .txt)
  head -n "$count" "$file" | awk -v dir="$out" -v name="$name" '{
    spaced = ""
    for (i = 1; i <= 81; i++) spaced = spaced substr($1, i, 1) (i % 9 == 0 ? "\n" : " ")
    printf "%s", spaced > (dir "/dialogue/" name "_" NR)
    printf "%s\n", $1 > (dir "/dialogue/" name "_line_" NR)
    close(dir "/dialogue/" name "_line_" NR)
    printf "%s", $1 > (dir "/engine/" name "_" NR)
    printf "%s", $2 > (dir "/engine/" name "_solution_" NR)
    close(dir "/dialogue/" name "_" NR)
    close(dir "/engine/" name "_" NR)
    close(dir "/engine/" name "_solution_" NR)
  }'
done
