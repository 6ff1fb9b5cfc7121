#!/bin/sh
# The engine built for standard C++ only holds no instruction that only the vector extensions or
# the intrinsics bring: no lane masks moved to a register, no packs, no float conversions of the
# digit trick, no AVX. What the compiler vectorises by itself from plain loops stays allowed.
# Usage: tests/plain_instructions_test.sh OBJDUMP FILE...  (object files or static libraries)
set -eu
objdump=$1
shift
found=$("$objdump" -d --no-show-raw-insn "$@" |
  grep -E '^\s*[0-9a-f]+:' |
  grep -E '\s(pmovmskb|movmskps|movmskpd|packsswb|packssdw|packuswb|cvttps2dq|ptest|v[a-z0-9]+)\s|%ymm' || true)
if [ -n "$found" ]; then
  echo "instructions of the vector code in the standard C++ build:"
  echo "$found" | head -n 20
  exit 1
fi
echo "no vector-code instructions in: $*"
