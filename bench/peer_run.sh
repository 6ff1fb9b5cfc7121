#!/bin/sh
# The engine and sudoku-batch against tdoku, the fastest solver we know of, side by side on the
# same puzzles, in interleaved rounds on a machine that others may be loading. Each round has:
#   - our schedule per puzzle (BM_BatchSchedule, the path sudoku-batch runs, and BM_Schedule on
#     the console program's cubes) against tdoku's complete solve, steady-state rates on one core;
#   - sudoku-batch on all cores against one tdoku benchmark process per core, steady-state rates;
#   - whole jobs on the same million-line file of puzzles: the wall time of `sudoku-batch FILE`
#     against that of one tdoku solve process per core, each solving its own share of the file,
#     all started at once, reading and writing included;
#   - sudoku-batch on the file against sudoku-batch reading it from a pipe fed in 32 KiB writes.
# sudoku-batch runs RUNS times for each of its figures, and the median is taken. Every rate is on
# wall time, as tdoku's own is: a benchmark's items per second, which Google Benchmark takes on
# CPU time, is scaled by its CPU time over its real time, so that a loaded machine's waits count
# against both programs alike. The engine build that ran is printed first, and the load average
# before and after each round; the medians of the ratios over the rounds come last.
#
# tdoku is not part of this project: build it yourself from its own repository, with its own
# flags: its BUILD.sh makes build/run_benchmark, and `./BUILD.sh tdoku_static` the library that
# its example/solve.c links with, built as build/solve for the whole jobs, for instance with
#   cc -O3 -march=native example/solve.c build/libtdoku_static.a -lstdc++ -lm -o build/solve
# Pass the folder that holds them. Without run_benchmark the script says so and does nothing;
# without solve it leaves out the whole jobs.
#
# Usage: bench/peer_run.sh BUILD_DIR PUZZLE_FILE TDOKU_BUILD_DIR [ROUNDS [COPIES [SECONDS [RUNS]]]]
#   ROUNDS   rounds, 5 by default
#   COPIES   copies of the file that sudoku-batch reads in one run; by default enough for a
#            million lines, so that a run takes long enough to time
#   SECONDS  tdoku's measuring time per run, 2 by default (after half as long to warm up)
#   RUNS     runs of sudoku-batch for each of its figures in a round, 3 by default
set -eu
build=$1
file=$2
tdoku=${3:-}
rounds=${4:-5}
copies=${5:-}
seconds=${6:-2}
runs=${7:-3}
if [ -z "$tdoku" ] || [ ! -x "$tdoku/run_benchmark" ]; then
  echo "peer_run: no tdoku build (run_benchmark) in '${tdoku}'; skipped"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=$(nproc)

# tdoku reads the puzzle alone, with '.' for an empty cell.
cut -c1-81 "$file" | tr 0 . >"$work/puzzles"
mkdir "$work/shares" "$work/rates" "$work/job_shares"
split -n "l/$cores" -d -a 3 "$work/puzzles" "$work/shares/"
if [ -z "$copies" ]; then
  copies=$((1000000 / $(wc -l <"$work/puzzles") + 1))
fi
i=0
# The file of the whole jobs: the puzzles alone, 81 characters a line in tdoku's form, which
# sudoku-batch reads whole and tdoku in shares, so that both read the same bytes (a corpus line's
# solution after its puzzle would double what sudoku-batch alone reads).
while [ "$i" -lt "$copies" ]; do
  cat "$work/puzzles"
  i=$((i + 1))
done >"$work/batch_input"
lines=$(wc -l <"$work/batch_input")
split -n "l/$cores" -d -a 3 "$work/batch_input" "$work/job_shares/"
whole_jobs=no
[ -x "$tdoku/solve" ] && whole_jobs=yes

calc() { awk "BEGIN { print $1 }"; }
now() { date +%s%N; }
load() { cut -d' ' -f1 /proc/loadavg; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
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
# The median wall time, in seconds, of RUNS runs of a command.
median_seconds() {
  : >"$work/times"
  j=0
  while [ "$j" -lt "$runs" ]; do
    start=$(now)
    "$@" >/dev/null
    end=$(now)
    calc "($end - $start) / 1e9" >>"$work/times"
    j=$((j + 1))
  done
  median <"$work/times"
}
# sudoku-batch on a pipe fed in 32 KiB writes.
from_pipe() { dd if="$work/batch_input" bs=32k status=none | "$build/sudoku-batch" -; }
# One tdoku solve process per core, each on its own share, all started at once.
tdoku_jobs() {
  for share in "$work"/job_shares/*; do
    "$tdoku/solve" 1 <"$share" >/dev/null &
  done
  wait
}

printf 'engine build: %s; puzzles: %d (%s), cores: %d, sudoku-batch reads %d lines a run, ' \
  "$("$build/bench/sudoku_bench" "$file" --engine_build)" "$(wc -l <"$work/puzzles")" \
  "$(basename "$file")" "$cores" "$lines"
printf 'median of %d runs\n' "$runs"
printf '%-5s %6s %6s %11s %11s %11s %8s %8s %13s %13s %6s %8s %8s %6s %7s\n' round load \
  load_end tdoku/s batch/s cube/s batch_x cube_x sudoku-batch/s tdoku_all/s all_x job_s \
  tdoku_s job_x pipe_x
: >"$work/ratios"
round=1
while [ "$round" -le "$rounds" ]; do
  load_before=$(load)
  tdoku_one=$(tdoku_rate "$work/puzzles")
  batch_schedule=$(our_rate BM_BatchSchedule)
  cube_schedule=$(our_rate BM_Schedule)
  job_seconds=$(median_seconds "$build/sudoku-batch" "$work/batch_input")
  batch_lines=$(calc "$lines / $job_seconds")
  for share in "$work"/shares/*; do
    tdoku_rate "$share" >"$work/rates/${share##*/}" &
  done
  wait
  tdoku_all=$(cat "$work"/rates/* | awk '{ sum += $1 } END { print sum }')
  tdoku_seconds=0
  job_x=0
  if [ "$whole_jobs" = yes ]; then
    start=$(now)
    tdoku_jobs
    end=$(now)
    tdoku_seconds=$(calc "($end - $start) / 1e9")
    job_x=$(calc "$tdoku_seconds / $job_seconds")
  fi
  pipe_seconds=$(median_seconds from_pipe)
  load_after=$(load)
  # Time per puzzle, ours over tdoku's; lines per second, ours over tdoku's; pipe over file.
  batch_x=$(calc "$tdoku_one / $batch_schedule")
  cube_x=$(calc "$tdoku_one / $cube_schedule")
  all_x=$(calc "$batch_lines / $tdoku_all")
  pipe_x=$(calc "$pipe_seconds / $job_seconds")
  printf '%-5d %6.1f %6.1f %11.0f %11.0f %11.0f %8.3f %8.3f %13.0f %13.0f %6.3f %8.3f %8.3f %6.3f %7.3f\n' \
    "$round" "$load_before" "$load_after" "$tdoku_one" "$batch_schedule" "$cube_schedule" \
    "$batch_x" "$cube_x" "$batch_lines" "$tdoku_all" "$all_x" "$job_seconds" "$tdoku_seconds" \
    "$job_x" "$pipe_x"
  echo "$batch_x $cube_x $all_x $job_x $pipe_x" >>"$work/ratios"
  round=$((round + 1))
done

printf 'medians: BM_BatchSchedule per puzzle %.3f x tdoku, BM_Schedule %.3f x tdoku; ' \
  "$(cut -d' ' -f1 "$work/ratios" | median)" "$(cut -d' ' -f2 "$work/ratios" | median)"
printf 'sudoku-batch on all cores %.3f x tdoku lines per second at steady state, ' \
  "$(cut -d' ' -f3 "$work/ratios" | median)"
if [ "$whole_jobs" = yes ]; then
  printf '%.3f x as whole jobs; ' "$(cut -d' ' -f4 "$work/ratios" | median)"
fi
printf 'pipe %.3f x the file\n' "$(cut -d' ' -f5 "$work/ratios" | median)"
