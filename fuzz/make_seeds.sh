#!/bin/sh
# Writes seed inputs for the fuzz targets into OUT_DIR: the bad-input cases kept in fuzz/seeds
# (those of the batch program in fuzz/seeds/batch),
# puzzles taken from the corpora, for the dialogue in each of its forms (spaced out, spaced with
# lone dots, one line, nine rows) and as raw digits for the engine, and files of corpus lines for
# the batch program, with every line end, comments, blank lines, long lines, binary, and the
# pasted forms (a byte-order mark, full-width digits and stops, CSV with a header, TSV, cells
# parted by commas, quoted fields, stray invisible characters) among them; the dialogue's puzzles
# also come as forum grids with vertical lines and rules; and runs of corpus puzzles, their
# digits end to end, for the batch engine's lanes.
# Usage: make_seeds.sh PUZZLES_DIR OUT_DIR [PUZZLES_PER_FILE]
set -eu
puzzles=$1
out=$2
count=${3:-200}
here=$(dirname "$0")
mkdir -p "$out/dialogue" "$out/engine" "$out/lanes" "$out/batch"
for seed in "$here"/seeds/*; do
  if [ -f "$seed" ]; then cp "$seed" "$out/dialogue/"; fi
done
cp "$here"/seeds/batch/* "$out/batch/"
for file in "$puzzles"/*.txt; do
  name=$(basename "$file" .txt)
  head -n "$count" "$file" | awk -v dir="$out" -v name="$name" '{
    spaced = ""
    for (i = 1; i <= 81; i++) spaced = spaced substr($1, i, 1) (i % 9 == 0 ? "\n" : " ")
    rows = ""
    for (r = 0; r < 9; r++) rows = rows substr($1, 9 * r + 1, 9) "\n"
    dotted = spaced
    gsub(/0/, ".", dotted)
    printf "%s", spaced > (dir "/dialogue/" name "_" NR)
    printf "%s", rows > (dir "/dialogue/" name "_rows_" NR)
    printf "%s", dotted > (dir "/dialogue/" name "_dots_" NR)
    close(dir "/dialogue/" name "_rows_" NR)
    close(dir "/dialogue/" name "_dots_" NR)
    printf "%s\n", $1 > (dir "/dialogue/" name "_line_" NR)
    close(dir "/dialogue/" name "_line_" NR)
    framed = ""
    for (i = 1; i <= 81; i++) {
      framed = framed substr($1, i, 1) (i % 9 == 0 ? "\n" : i % 3 == 0 ? " | " : " ")
      if (i == 27 || i == 54) framed = framed "------+-------+------\n"
    }
    printf "%s", framed > (dir "/dialogue/" name "_framed_" NR)
    close(dir "/dialogue/" name "_framed_" NR)
    printf "%s", $1 > (dir "/engine/" name "_" NR)
    printf "%s", $2 > (dir "/engine/" name "_solution_" NR)
    close(dir "/dialogue/" name "_" NR)
    close(dir "/engine/" name "_" NR)
    close(dir "/engine/" name "_solution_" NR)
  }'
done

# Runs of puzzles for the lanes: 40 at a time, from the start of each corpus.
for file in "$puzzles"/*.txt; do
  name=$(basename "$file" .txt)
  for part in 1 2 3; do
    head -n $((40 * part)) "$file" | tail -n 40 | cut -c1-81 | tr -d '\n' >"$out/lanes/${name}_$part"
  done
done

# Batch files: a few lines of each corpus as they are, and with every kind of line among them.
for file in "$puzzles"/*.txt; do
  name=$(basename "$file" .txt)
  head -n 8 "$file" >"$out/batch/$name"
  head -n 4 "$file" | sed 's/$/\r/' >"$out/batch/${name}_crlf"
  {
    echo "# $name"
    echo
    head -n 2 "$file" | cut -c1-81
    echo "#$(head -n 3 "$file" | tr -d '\n')"
    echo "$(head -n 1 "$file") $(head -n 2 "$file" | tr -d '\n')"
    head -n 1 "$file" | cut -c1-80
    head -n 1 "$file" | cut -c1-81 | tr 0 x
    printf '   \n'
    LC_ALL=C awk 'BEGIN { for (i = 0; i < 200; i++) printf "%c", (i * 37) % 256 }'
  } >"$out/batch/${name}_mixed"
  head -n 3 "$file" | tr '\n' '\r' >"$out/batch/${name}_cr"
  {
    printf '\357\273\277quizzes,solutions\r\n'
    head -n 3 "$file" | sed 's/ /,/; s/$/\r/'
    head -n 1 "$file" | sed 's/ /\t/'
    head -n 1 "$file" | sed 's/ /;/'
  } >"$out/batch/${name}_csv"
  {
    head -n 1 "$file" | cut -c1-81 | sed 's/0/\xEF\xBC\x8E/g; s/1/\xEF\xBC\x91/g; s/9/\xEF\xBC\x99/g'
    head -n 2 "$file" | tail -n 1 | cut -c1-81 | sed 's/0/\xE3\x80\x82/g; s/^/\xE3\x80\x80 /'
    printf '  \t# an indented comment\n \t \n\r\n'
    head -n 1 "$file" | cut -c1-81 | sed 's/5/\xEF\xBC\xA1/'
    head -n 1 "$file" | cut -c1-81 | sed 's/./&,/g; s/,$//'
    printf 'id,puzzle\n1,"%s"\n' "$(head -n 1 "$file" | cut -c1-81)"
    printf '%s\302\240\342\200\213\n' "$(head -n 1 "$file" | cut -c1-81)"
  } >"$out/batch/${name}_forms"
done
