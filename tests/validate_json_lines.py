# Validates every line of standard input, one JSON record each, against the JSON Schema (draft-07)
# given as the first argument, on every core; prints the first few lines that fail and exits
# 1 if any does.
import json
import multiprocessing
import os
import sys

import jsonschema


def check(chunk):
    validator = jsonschema.Draft7Validator(SCHEMA)
    failed = []
    for number, line in chunk:
        errors = list(validator.iter_errors(json.loads(line)))
        if errors:
            failed.append(f"line {number}: {errors[0].message}: {line[:200]}")
    return failed


with open(sys.argv[1], encoding="utf-8") as schema_file:
    SCHEMA = json.load(schema_file)

if __name__ == "__main__":
    lines = list(enumerate(sys.stdin, start=1))
    chunks = [lines[i:i + 2000] for i in range(0, len(lines), 2000)]
    with multiprocessing.Pool(os.cpu_count() or 1) as pool:
        failed = [message for part in pool.map(check, chunks) for message in part]
    for message in failed[:5]:
        print(message)
    print(f"{len(lines)} lines, {len(failed)} not valid")
    sys.exit(1 if failed or not lines else 0)
