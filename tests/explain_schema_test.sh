#!/bin/sh
# Every line of the explain program's JSON Lines against its JSON Schema, with Debian's own
# python3 and python3-jsonschema: boards worked by hand through the program itself, and, given a
# corpus dump program, every puzzle of both corpora.
# Usage: explain_schema_test.sh EXPLAIN SCHEMA VALIDATOR [DUMP]
set -u
explain=$1
schema=$2
validator=$3
dump=${4:-}
python=/usr/bin/python3
if ! "$python" -c 'import jsonschema' 2>/dev/null; then
  echo "skipped: $python with python3-jsonschema is not installed"
  exit 0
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

if [ -n "$dump" ]; then
  for corpus in eased.txt diabolical.txt; do
    "$dump" "$corpus" >"$work/corpus.jsonl" || { echo "FAIL: $corpus: no JSON"; exit 1; }
    "$python" "$validator" "$schema" <"$work/corpus.jsonl" || exit 1
  done
fi
echo "explain schema test passed"
