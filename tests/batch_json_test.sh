#!/bin/sh
# sudoku-batch --json beside its plain output: over both corpora and a file of every kind of
# record, the same results in the same order, with the same status, each record naming its first
# line and the puzzle read, its counts of empty cells those of its grids; and every line against
# the JSON Schema. Skipped where /usr/bin/python3 has no python3-jsonschema.
# Usage: batch_json_test.sh SUDOKU_BATCH SCHEMA VALIDATOR PUZZLES_DIR
set -eu
batch=$1
schema=$2
validator=$3
puzzles=$4
python=/usr/bin/python3
if ! "$python" -c 'import jsonschema' 2>/dev/null; then
  echo "skipped: $python with python3-jsonschema is not installed"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every kind of record, with the line each JSON record must name, worked out by hand: a header,
# a puzzle, a comment, a blank line, a line without a puzzle, a grid on nine lines with rules, a
# block cut short, and a puzzle with no random result (a repeated given).
p=53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79
{
  echo "puzzle,note"
  echo "$p,first"                                         # 2
  echo "# a comment"
  echo
  echo "not a puzzle"                                     # 5
  echo "$p" | fold -w 9 | sed '3a ------+------+-----' | sed '7a ------+------+-----'  # 6
  echo "53..7...."                                        # 17
  echo "55${p#??}"                                        # 18
} > "$work/kinds.txt"
echo "2 5 6 17 18" > "$work/kinds.lines"

# The first line of every JSON record of INPUT, and a check of each against the plain results.
compare() {
  input=$1
  plain_status=0
  json_status=0
  "$batch" "$input" > "$work/plain.out" 2> /dev/null || plain_status=$?
  "$batch" --json "$input" > "$work/json.out" 2> /dev/null || json_status=$?
  # The Windows program ends its lines with CR LF, as text on Windows does.
  sed -i 's/\r$//' "$work/plain.out" "$work/json.out"
  if [ "$plain_status" -ne "$json_status" ]; then
    echo "FAIL: $input: status $plain_status plain, $json_status with --json"; exit 1
  fi
  "$python" - "$input" "$work/plain.out" "$work/json.out" <<'PY' || exit 1
import json, sys
source, plain, records = (open(name, encoding="utf-8", newline="").read() for name in sys.argv[1:])
results = [line for line in plain.split("\n") if line == "?" or (len(line) >= 83 and line[81] == " ")]
records = [json.loads(line) for line in records.splitlines()]
lines = source.splitlines()
if len(records) != len(results):
    sys.exit(f"FAIL: {len(records)} records, {len(results)} results")
for result, record in zip(results, records):
    if result == "?":
        ok = record["error"] and record["puzzle"] is None and record["deterministic"] is None
    else:
        deterministic, random = result.split(" ")
        given = lines[record["line"] - 1].split(",")[0].replace(".", "0")
        ok = (record["deterministic"] == deterministic
              and record["random"] == (None if random == "-" else random)
              and record["deterministic_empty"] == deterministic.count("0")
              and record["random_empty"] == (None if random == "-" else random.count("0"))
              and record["error"] is None
              and (len(given) != 81 or record["puzzle"] == given))
    if not ok:
        sys.exit(f"FAIL: {result} against {record}")
print(" ".join(str(record["line"]) for record in records))
PY
}

compare "$work/kinds.txt" > "$work/kinds.got"
cmp -s "$work/kinds.lines" "$work/kinds.got" ||
  { echo "FAIL: records name lines $(cat "$work/kinds.got"), not $(cat "$work/kinds.lines")"; exit 1; }
"$python" "$validator" "$schema" < "$work/json.out" > /dev/null || { echo "FAIL: kinds.txt"; exit 1; }
for corpus in eased.txt diabolical.txt; do
  compare "$puzzles/$corpus" > /dev/null
  "$python" "$validator" "$schema" < "$work/json.out" || { echo "FAIL: $corpus"; exit 1; }
done
echo "batch JSON test passed"
