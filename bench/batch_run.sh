#!/bin/sh
# sudoku-batch against one sudoku process per puzzle, side by side: the batch program over the
# whole file on all cores and on one thread, and through a pipe fed in 32 KiB writes (as gzip
# writes) and in 8 KiB writes, medians of REPEATS runs each, and one process per puzzle over the
# first SAMPLE puzzles, as a script would run it; and 20 million empty lines with each line end.
# Usage: bench/batch_run.sh BUILD_DIR PUZZLE_FILE [SAMPLE [REPEATS]]
set -eu
build=$1
file=$2
sample=${3:-2000}
repeats=${4:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
puzzles=$(wc -l <"$file")

now() { date +%s.%N; }
calc() { awk "BEGIN { print $1 }"; }
# median_seconds COMMAND...: the median wall time of REPEATS runs.
median_seconds() {
  : >"$work/times"
  i=0
  while [ $i -lt "$repeats" ]; do
    start=$(now)
    "$@" >/dev/null
    end=$(now)
    calc "$end - $start" >>"$work/times"
    i=$((i + 1))
  done
  sort -n "$work/times" | sed -n "$(((repeats + 1) / 2))p"
}

all=$(median_seconds "$build/sudoku-batch" "$file")
one=$(median_seconds "$build/sudoku-batch" --jobs 1 "$file")
# piped BLOCK: the file through a pipe that is written BLOCK bytes at a time.
piped() { dd if="$file" bs="$1" status=none | "$build/sudoku-batch"; }
pipe32=$(median_seconds piped 32k)
pipe8=$(median_seconds piped 8k)
head -n "$sample" "$file" | cut -c1-81 >"$work/sample"
start=$(now)
while read -r puzzle; do printf '%s\n' "$puzzle" | "$build/sudoku" >/dev/null; done <"$work/sample"
end=$(now)
per_process=$(calc "($end - $start) / $sample")

cores=$(nproc)
printf 'puzzles: %d (%s), cores: %d\n' "$puzzles" "$(basename "$file")" "$cores"
printf 'sudoku-batch, all cores: %.3f s, %.0f puzzles/s, %.2f us per puzzle\n' \
  "$all" "$(calc "$puzzles / $all")" "$(calc "$all * 1000000 / $puzzles")"
printf 'sudoku-batch --jobs 1:   %.3f s, %.0f puzzles/s, %.2f us per puzzle\n' \
  "$one" "$(calc "$puzzles / $one")" "$(calc "$one * 1000000 / $puzzles")"
printf 'sudoku-batch, all cores, a pipe in 32 KiB writes: %.3f s, %.2f times the file\n' \
  "$pipe32" "$(calc "$pipe32 / $all")"
printf 'sudoku-batch, all cores, a pipe in 8 KiB writes:  %.3f s, %.2f times the file\n' \
  "$pipe8" "$(calc "$pipe8 / $all")"
printf 'one sudoku process per puzzle (%d puzzles): %.1f us per puzzle\n' "$sample" \
  "$(calc "$per_process * 1000000")"
printf 'all cores against one process per puzzle: %.0f times faster per puzzle\n' \
  "$(calc "$per_process * $puzzles / $all")"
printf 'all cores against --jobs 1: %.1f times faster\n' "$(calc "$one / $all")"

# Line ends: 20 million empty lines on one thread, ended by LF and by lone CR, which the reader
# must cut in the same linear time.
head -c 20000000 /dev/zero | tr '\0' '\n' >"$work/lf_lines"
tr '\n' '\r' <"$work/lf_lines" >"$work/cr_lines"
lf_lines=$(median_seconds "$build/sudoku-batch" --jobs 1 "$work/lf_lines")
cr_lines=$(median_seconds "$build/sudoku-batch" --jobs 1 "$work/cr_lines")
printf '20 million empty lines, --jobs 1: LF %.3f s, lone CR %.3f s (%.2f times)\n' \
  "$lf_lines" "$cr_lines" "$(calc "$cr_lines / $lf_lines")"
