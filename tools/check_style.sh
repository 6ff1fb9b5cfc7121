#!/bin/sh
# Checks that every source is formatted by clang-format and passes clang-tidy.
# Usage: tools/check_style.sh BUILD_DIR [FUZZ_BUILD_DIR [PAGE_BUILD_DIR]]  (build dirs with
# compile_commands.json; the page's is the web preset's sub-build, build/web/web-page)
set -eu
cd "$(dirname "$0")/.."
build=$1
fuzz_build=${2:-}
page_build=${3:-}
clang_version=$(cat tools/clang-version)  # the one place that names it
echo "== clang-format"
git ls-files '*.cc' '*.h' '*.c' | xargs clang-format --dry-run --Werror
echo "== clang-tidy"
# Every C++ source of the tree that the build compiles, whatever its folder; none of the build's own.
run-clang-tidy-"$clang_version" -p "$build" -quiet "^$(pwd)/(?!build/).*\.cc$" >"$build/clang-tidy.log" 2>&1 ||
  { cat "$build/clang-tidy.log"; exit 1; }
if [ -n "$fuzz_build" ]; then
  run-clang-tidy-"$clang_version" -p "$fuzz_build" -quiet "$(pwd)/fuzz/" >"$fuzz_build/clang-tidy.log" 2>&1 ||
    { cat "$fuzz_build/clang-tidy.log"; exit 1; }
fi
# The page's sources are compiled by emscripten only: clang-tidy reads them with that build's
# flags, as C++ for this machine, which is what their code is apart from the WebAssembly target.
if [ -n "$page_build" ]; then
  run-clang-tidy-"$clang_version" -p "$page_build" -quiet "$(pwd)/web/" >"$page_build/clang-tidy.log" 2>&1 ||
    { cat "$page_build/clang-tidy.log"; exit 1; }
fi
echo "style checks passed"
