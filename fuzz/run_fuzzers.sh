#!/bin/sh
# Runs each fuzz target for a bounded time on seeds made from the corpora; a finding fails. With
# JOBS above 1, each target runs that many fuzzing processes at once (libFuzzer's fork mode).
# Usage: run_fuzzers.sh BUILD_DIR PUZZLES_DIR [SECONDS_PER_TARGET [JOBS]]
set -eu
build=$1
puzzles=$2
seconds=${3:-60}
jobs=${4:-1}
parallel=""
[ "$jobs" -gt 1 ] && parallel="-fork=$jobs"
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$here/make_seeds.sh" "$puzzles" "$work/seeds"

# fuzz NAME BINARY [libFuzzer flags...]
fuzz() {
  name=$1
  binary=$2
  shift 2
  mkdir -p "$work/corpus/$name" "$work/artifacts/$name"
  echo "== $(basename "$binary"): $seconds s, $jobs job(s)"
  # shellcheck disable=SC2086
  if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    $parallel -artifact_prefix="$work/artifacts/$name/" "$@" "$work/corpus/$name" \
    "$work/seeds/$name" 2>"$work/$name.log"; then
    tail -n 40 "$work/$name.log"
    for artifact in "$work/artifacts/$name"/*; do
      [ -e "$artifact" ] && { echo "finding: $(basename "$artifact")"; od -c "$artifact" | head -n 20; }
    done
    exit 1
  fi
  grep -E "DONE|stat::number_of_executed_units|stat::peak_rss_mb" "$work/$name.log" ||
    grep -E "cov: " "$work/$name.log" | tail -n 1
}

fuzz dialogue "$build/fuzz/sudoku_fuzz" -max_len=4096 -dict="$here/sudoku.dict"
fuzz engine "$build/fuzz/sudoku_engine_fuzz" -max_len=256
fuzz lanes "$build/fuzz/sudoku_lanes_fuzz" -max_len=8100
fuzz batch "$build/fuzz/sudoku_batch_fuzz" -max_len=8192
