#!/bin/sh
# The engine and sudoku-batch against tdoku, the fastest solver we know of, side by side on the
# same puzzles: in each round, our schedule per puzzle (BM_BatchSchedule, and BM_Schedule on the
# cube) against tdoku's complete solve on one core, then sudoku-batch on all cores against one
# tdoku process per core, each on its share of the puzzles. Prints every round and the medians of
# the ratios. tdoku's rate leaves out its reading and writing; sudoku-batch's includes them. Every
# rate is on wall time, as tdoku's own is: a benchmark's items per second, which Google Benchmark
# takes on CPU time, is scaled by its CPU time over its real time, so that a loaded machine's
# waits count against both programs alike.
#
# tdoku is not part of this project: build it yourself from its own repository, with its own
# flags (its BUILD.sh, which makes build/run_benchmark), and pass the folder that holds
# run_benchmark. Without one, the script says so and does nothing.
#
# Usage: bench/peer_run.sh BUILD_DIR PUZZLE_FILE TDOKU_BUILD_DIR [ROUNDS [COPIES [SECONDS]]]
#   ROUNDS   rounds, 5 by default
#   COPIES   copies of the file that sudoku-batch reads in one run; by default enough for a
#            million lines, so that a run takes long enough to time
#   SECONDS  tdoku's measuring time per run, 2 by default (after half as long to warm up)
set -eu
build=$1
file=$2
tdoku=${3:-}
rounds=${4:-5}
copies=${5:-}
seconds=${6:-2}
if [ -z "$tdoku" ] || [ ! -x "$tdoku/run_benchmark" ]; then
  echo "peer_run: no tdoku build (run_benchmark) in '${tdoku}'; skipped"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=$(nproc)

# tdoku reads the puzzle alone, with '.' for an empty cell.
cut -c1-81 "$file" | tr 0 . >"$work/puzzles"
mkdir "$work/shares" "$work/rates"
split -n "l/$cores" -d -a 3 "$work/puzzles" "$work/shares/"
if [ -z "$copies" ]; then
  copies=$((1000000 / $(wc -l <"$work/puzzles") + 1))
fi
i=0
: >"$work/batch_input"
while [ "$i" -lt "$copies" ]; do
  cat "$file" >>"$work/batch_input"
  i=$((i + 1))
done
lines=$(wc -l <"$work/batch_input")

calc() { awk "BEGIN { print $1 }"; }
now() { date +%s%N; }
# tdoku's puzzles per second on one file: field 6 of its CSV line.
tdoku_rate() {
  "$tdoku/run_benchmark" -s tdoku -r 0 -c 1 -t "$seconds" -w "$(calc "$seconds / 2")" "$1" |
    awk -F, '/tdoku/ { print $6 }'
}
# Our puzzles per second of wall time for one benchmark: the items_per_second column, on CPU
# time, times cpu_time over real_time.
our_rate() {
  "$build/bench/sudoku_bench" "$file" --benchmark_filter="^$1\$" --benchmark_format=csv \
    --benchmark_min_time="$seconds" 2>/dev/null |
    awk -F, -v name="\"$1\"" '$1 == name { print $7 * $4 / $3 }'
}

printf 'puzzles: %d (%s), cores: %d, sudoku-batch reads %d lines a run\n' \
  "$(wc -l <"$work/puzzles")" "$(basename "$file")" "$cores" "$lines"
printf '%-5s %12s %12s %12s %9s %9s %14s %14s %7s\n' round tdoku/s batch/s cube/s \
  batch_x cube_x sudoku-batch/s tdoku_all/s all_x
: >"$work/ratios"
round=1
while [ "$round" -le "$rounds" ]; do
  tdoku_one=$(tdoku_rate "$work/puzzles")
  batch_schedule=$(our_rate BM_BatchSchedule)
  cube_schedule=$(our_rate BM_Schedule)
  start=$(now)
  "$build/sudoku-batch" "$work/batch_input" >/dev/null
  end=$(now)
  batch_lines=$(calc "$lines / (($end - $start) / 1e9)")
  for share in "$work"/shares/*; do
    tdoku_rate "$share" >"$work/rates/${share##*/}" &
  done
  wait
  tdoku_all=$(cat "$work"/rates/* | awk '{ sum += $1 } END { print sum }')
  # Time per puzzle, ours over tdoku's; lines per second, ours over tdoku's.
  batch_x=$(calc "$tdoku_one / $batch_schedule")
  cube_x=$(calc "$tdoku_one / $cube_schedule")
  all_x=$(calc "$batch_lines / $tdoku_all")
  printf '%-5d %12.0f %12.0f %12.0f %9.3f %9.3f %14.0f %14.0f %7.3f\n' "$round" "$tdoku_one" \
    "$batch_schedule" "$cube_schedule" "$batch_x" "$cube_x" "$batch_lines" "$tdoku_all" "$all_x"
  echo "$batch_x $cube_x $all_x" >>"$work/ratios"
  round=$((round + 1))
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf 'medians: BM_BatchSchedule per puzzle %.3f x tdoku, BM_Schedule %.3f x tdoku; ' \
  "$(cut -d' ' -f1 "$work/ratios" | median)" "$(cut -d' ' -f2 "$work/ratios" | median)"
printf 'sudoku-batch on all cores %.3f x tdoku lines per second\n' \
  "$(cut -d' ' -f3 "$work/ratios" | median)"
