#!/bin/sh
# The page builds without the network: a fresh build with the page, with the npm registry at an
# address where nothing answers, builds the page with its default target; only the browser
# tests need npm, and they say so and fail (where there is no npm, they skip instead, unchecked).
# Usage: offline_build_test.sh SOURCE_DIR PUZZLES_DIR [NPM]
set -u
source_dir=$1
puzzles=$2
npm=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A port of the loopback address where nothing listens, an empty npm cache, and no retries.
export npm_config_registry=http://127.0.0.1:9/
export npm_config_cache="$work/npm-cache"
export npm_config_fetch_retries=0
cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUDOKU_WEB=ON \
  -DSUDOKU_PUZZLES_DIR="$puzzles" -DSUDOKU_NPM="${npm:-SUDOKU_NPM-NOTFOUND}" \
  >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; fail "configure"; }
cmake --build "$work/build" >"$work/build.log" 2>&1 ||
  { tail -n 30 "$work/build.log"; fail "the default target does not build without npm's registry"; }
grep -q createSudokuEngine "$work/build/web-page/sudoku.html" 2>/dev/null || fail "no page"
! grep -q 'npm' "$work/build.log" || fail "the build ran npm: $(grep npm "$work/build.log" | head -n 3)"

# A browser test runs its helper's installation first, which fails, saying why.
if [ -z "$npm" ]; then
  echo "no npm: the browser tests' helper is not tried"
  [ $failures -eq 0 ] && echo "offline build test passed"
  exit $((failures != 0))
fi
ctest --test-dir "$work/build" --output-on-failure -R '^page_view$' >"$work/ctest.log" 2>&1 &&
  fail "the browser test passed without its helper"
grep -q "npm could not install playwright-core" "$work/ctest.log" ||
  { cat "$work/ctest.log"; fail "no message that the helper could not be installed"; }

[ $failures -eq 0 ] && echo "offline build test passed"
exit $((failures != 0))
