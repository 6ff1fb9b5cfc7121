#!/bin/sh
# The Python module's tests under pytest, for the Python it was built for; skipped (exit 77) with
# the reason when the module was left out or NumPy or pytest is missing.
# Usage: python_test.sh PYTHON MODULE_DIR TEST_FILE  (the rest from the environment), or
#        python_test.sh --missing REASON
set -u
if [ "$1" = --missing ]; then
  echo "skipped: the Python module was left out: $2"
  exit 77
fi
python=$1
module_dir=$2
test_file=$3
for needed in numpy pytest; do
  "$python" -c "import $needed" 2>/dev/null || { echo "skipped: no $needed for $python"; exit 77; }
done
cd "$(dirname "$test_file")" || exit 1
PYTHONPATH=$module_dir exec "$python" -m pytest -q -p no:cacheprovider "$(basename "$test_file")"
