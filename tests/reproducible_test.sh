#!/bin/sh
# Two builds of the Debian packages from two clones of one commit, in folders of different names
# and depths, give the same bytes. Usage: reproducible_test.sh REPOSITORY [CMAKE_OPTION...]
# (options for the package preset, such as -DSUDOKU_WEB=OFF for a package without the page)
set -eu
repository=$(cd "$1" && pwd)
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for folder in one/sudoku another/folder/of/other/depth; do
  git clone -q "$repository" "$work/$folder"
  (cd "$work/$folder" && cmake --preset package "$@" && cmake --workflow --preset package) \
    >"$work/build.log" 2>&1 ||
    { cat "$work/build.log"; echo "FAIL: the package build in $folder"; exit 1; }
done
# Every package of the build: the programs' and the library's.
for one in "$work"/one/sudoku/build/package/*.deb; do
  other=$work/another/folder/of/other/depth/build/package/$(basename "$one")
  if ! cmp -s "$one" "$other"; then
    echo "FAIL: the two builds of $(basename "$one") differ"
    for deb in "$one" "$other"; do [ -e "$deb" ] && dpkg-deb -c "$deb"; md5sum "$deb"; done
    status=1
  fi
done
[ $status -eq 0 ] && echo "reproducible package test passed"
exit $status
