#!/bin/sh
# Every line of the explain program's JSON Lines for boards worked by hand against its JSON
# Schema, the whole schema as written, with python3-jsonschema; skipped (status 77) without it.
# Usage: explain_schema_test.sh EXPLAIN SCHEMA VALIDATOR PYTHON
set -u
explain=$1
schema=$2
validator=$3
python=$4
if ! "$python" -c 'import jsonschema' 2>/dev/null; then
  echo "skipped: $python with python3-jsonschema (Debian's package) is not installed"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A stale candidate and a double placement; nothing guessed; a wrong guess; an unfinished result;
# a repeated given; two given 5 in one box only; the empty board, with many solutions.
for puzzle in \
  000703000002090300100802006500070009240000013670000085000651000006000800010000060 \
  53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79 \
  080900710002800300000040080090200400020000090005007030050070000003009100041005070 \
  083020090000800100029300008000098700070000060006740000300006980002005000010030540 \
  535.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79 \
  .5.......5....................................................................... \
  .................................................................................; do
  echo "$puzzle" | "$explain" --json 2>/dev/null
done | tr -d '\r' >"$work/boards.jsonl"
"$python" "$validator" "$schema" <"$work/boards.jsonl" || exit 1

echo "explain schema test passed"
