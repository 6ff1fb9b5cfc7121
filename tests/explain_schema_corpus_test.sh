#!/bin/sh
# The explain program's JSON Lines for one share of a corpus against its JSON Schema, with
# python3-fastjsonschema, the records passed straight from the dump program to the validator;
# skipped (status 77) without it.
# Usage: explain_schema_corpus_test.sh DUMP CORPUS SHARD SHARDS SCHEMA VALIDATOR PYTHON
set -u
dump=$1
corpus=$2
shard=$3
shards=$4
schema=$5
validator=$6
python=$7
if ! "$python" -c 'import fastjsonschema' 2>/dev/null; then
  echo "skipped: $python with python3-fastjsonschema (Debian's package) is not installed"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{ "$dump" "$corpus" "$shard" "$shards" || echo "$?" >"$work/dump_failed"; } |
  "$python" "$validator" --fast "$schema"
status=$?
if [ -e "$work/dump_failed" ]; then
  echo "FAIL: $corpus, share $shard of $shards: the dump exited with status $(cat "$work/dump_failed")"
  exit 1
fi
exit $status
