#!/bin/sh
# The packages as a user gets them: the Debian package has a name of its own, passes lintian
# with no error or warning and, unpacked and installed, its programs say their installed names
# and solve a puzzle, as the library's packages beside it do; the Windows ZIP holds exactly its
# seven files, opens on a README for Windows, and its console programs solve the puzzle under
# wine.
# Usage: [SUDOKU_PACKAGE_INSTALL=1] package_test.sh DEB ZIP [WINE]  (installing needs root)
set -u
deb=$1
zip=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
wine=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A puzzle that the deterministic pass solves, and its unique solution.
puzzle='53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79'
solution='534678912672195348198342567859761423426853791713924856961537284287419635345286179'

# solves NAME ENCODING COMMAND...: the deterministic block of a run is the solution.
solves() {
  name=$1
  encoding=$2
  shift 2
  echo "$puzzle" | "$@" >"$work/out" 2>"$work/err" || fail "$name: exit status $?"
  grid=$(iconv -f "$encoding" -t UTF-8 <"$work/out" | tr -d '\r' | sed -n '4,12p' | tr -d ' \n')
  [ "$grid" = "$solution" ] || fail "$name: the deterministic block is not the solution"
}

# The package and its commands take names that no Debian package uses, where the apt lists
# can tell: they know the archive's own `sudoku`, a game.
package=$(dpkg-deb -f "$deb" Package)
dpkg-deb -x "$deb" "$work/deb"
if apt-cache show sudoku >/dev/null 2>&1; then
  for taken in "$package" $(ls "$work/deb/usr/bin"); do
    ! apt-cache show "$taken" >/dev/null 2>&1 || fail "Debian has a package named $taken"
  done
else
  echo "no apt lists: the names are not checked against Debian's packages"
fi
for program in "$work"/deb/usr/bin/*; do
  case $(basename "$program") in
    "$package" | "$package"-*) ;;
    *) fail "the package's command $(basename "$program") is not named after the package" ;;
  esac
  [ -e "$work/deb/usr/share/man/man1/$(basename "$program").1.gz" ] ||
    fail "no manual page for $(basename "$program")"
done
# glibc linked dynamically, as the archive expects; the C++ runtime statically, named in
# Built-Using.
for program in "$work"/deb/usr/bin/*; do
  needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
  case $needed in
    *libc.so.6*) ;;
    *) fail "$(basename "$program") does not link glibc dynamically: $needed" ;;
  esac
  case $needed in
    *libstdc++*) fail "$(basename "$program") needs the shared C++ runtime: $needed" ;;
  esac
done
[ -n "$(dpkg-deb -f "$deb" Built-Using)" ] || fail "no Built-Using for the static C++ runtime"

lintian --pedantic -I -E --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian"; }
! grep -q '^[EW]: ' "$work/lintian.log" || { cat "$work/lintian.log"; fail "lintian"; }
[ ! -e "$work/deb/usr/share/lintian/overrides" ] || fail "the package overrides lintian"
# Its pedantic run finds no misspelt word in the programs or the documents.
! grep -q 'spelling-error' "$work/lintian.log" ||
  { grep 'spelling-error' "$work/lintian.log"; fail "lintian: a spelling error"; }

# Hardened as Debian's build flags make programs: hardening-check (devscripts) finds every
# protection. Two of its "no"s are false reports, which the README explains: the control-flow
# protection, when the system's own start files lack its mark, so that no program linked here
# has it (the programs' own code has it all the same: their main opens with endbr64); and the
# fortified functions, for a program whose every fortifiable call writes to a buffer of a size
# the compiler proves large enough or cannot know, so that glibc has nothing to check.
starts_marked=yes
readelf -n "$(gcc -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT, SHSTK' || starts_marked=no
main_opens_with_endbr() {
  entry=$(readelf -h "$1" | sed -n 's/.*Entry point address: *//p')
  main=$(objdump -d --start-address=$((entry)) --stop-address=$((entry + 64)) "$1" |
    sed -n 's/.*lea .*(%rip),%rdi *# *\([0-9a-f]*\).*/\1/p' | head -n 1)
  [ -n "$main" ] &&
    objdump -d --start-address=$((0x$main)) --stop-address=$((0x$main + 4)) "$1" | grep -q endbr64
}
if command -v hardening-check >/dev/null 2>&1; then
  for program in "$work"/deb/usr/bin/*; do
    name=$(basename "$program")
    hardening-check "$program" >"$work/hardening.log" 2>&1
    main_opens_with_endbr "$program" || fail "$name: not built with -fcf-protection"
    grep ': no' "$work/hardening.log" | while IFS= read -r line; do
      case $line in
        *"Control flow integrity: no"*) [ $starts_marked = no ] || echo "$line" ;;
        *"Fortify Source functions: no, only unprotected functions found"*) ;;
        *) echo "$line" ;;
      esac
    done >"$work/hardening.no"
    [ ! -s "$work/hardening.no" ] || { cat "$work/hardening.log"; fail "hardening-check $name"; }
  done
else
  fail "no hardening-check (Debian's devscripts): the hardening is not checked"
fi

# The programs name the commands as the package installs them, in their usage lines, versions,
# hints and the arguments note, and name no command that it does not install; the manual pages
# and the package's description name all four. check_texts BIN_DIR WHERE
check_texts() {
  bin=$1
  where=$2
  : >"$work/note.raw"
  {
    for lang in zh en; do
      "$bin/$package-explain" --help --lang=$lang
      "$bin/$package-explain" --bogus --lang=$lang
    done
    "$bin/$package-explain" --version
    "$bin/$package-batch" --help
    "$bin/$package-batch" --version
    "$bin/$package-batch" --bogus
  } >"$work/texts" 2>&1 </dev/null
  # The arguments note, which the console programs give at a terminal only (script(1) makes one).
  for program in "$package" "$package-utf8"; do
    printf 'sleep 0.5\n"%s" --help >/dev/null 2>>"%s"\n' "$bin/$program" "$work/note.raw" >"$work/note.sh"
    echo "$puzzle" | timeout 30 script -qec "sh $work/note.sh" /dev/null >/dev/null 2>&1
  done
  { head -n 1 "$work/note.raw" | iconv -f GBK -t UTF-8; tail -n 1 "$work/note.raw"; } >>"$work/texts"
  version=$(dpkg-deb -f "$deb" Version)
  for text in "用法：$package-explain [选项]" "按 $package(1) 的固定步骤" "与 $package-utf8" \
    "Usage: $package-explain [OPTIONS]" "the schedule of $package(1)" "$package-explain(1)" \
    "请用“$package-explain --help”查看用法。" "Try '$package-explain --help'." \
    "$package-explain ${version%%-*}" "Usage: $package-batch [OPTIONS]" "$package-batch ${version%%-*}" \
    "Try '$package-batch --help'." "说明见 $package-explain --help 和 man $package"; do
    [ "$(grep -cF -- "$text" "$work/texts")" -gt 0 ] || fail "$where: the programs' texts: no \"$text\""
  done
  [ "$(grep -cF "说明见 $package-explain --help 和 man $package" "$work/texts")" -eq 2 ] ||
    fail "$where: the arguments note of $package and $package-utf8: $(cat "$work/texts" | tail -n 2)"
  for name in $(grep -o 'sudoku[a-z0-9-]*' "$work/texts" | sort -u); do
    [ -e "$bin/$name" ] || fail "$where: the programs' texts name $name, which the package does not install"
  done
  for name in "$package" "$package-utf8" "$package-batch" "$package-explain"; do
    dpkg-deb -f "$deb" Description | grep -qw -- "$name" || fail "the Description does not name $name"
    for page in "$work"/deb/usr/share/man/man1/*.1.gz; do
      zcat "$page" | sed 's/\\-/-/g' | sed -n '/^\.SH NAME/,/^\.SH SYNOPSIS/p; /^\.SH SEE ALSO/,$p' |
        grep -qE "(^|[ ,])$name( |,|$)" || fail "$(basename "$page"): NAME and SEE ALSO do not name $name"
    done
  done
}
check_texts "$work/deb/usr/bin" "deb"
# The library's packages beside the programs' one, where the build made them: lintian-clean as
# it is, the runtime package naming its soname in shlibs and activating ldconfig by a trigger, and,
# unpacked together, a C program built through their pkg-config file and the Python module give
# the batch program's grids.
folder=$(dirname "$deb")
version=$(dpkg-deb -f "$deb" Version)
library_debs=
for name in "lib$package"1 "lib$package-dev" "python3-$package"; do
  [ -e "$folder/${name}_${version}_$(dpkg-deb -f "$deb" Architecture).deb" ] &&
    library_debs="$library_debs $folder/${name}_${version}_$(dpkg-deb -f "$deb" Architecture).deb"
done
if [ -n "$library_debs" ]; then
  for library_deb in $library_debs; do
    name=$(dpkg-deb -f "$library_deb" Package)
    lintian --pedantic -I -E --fail-on error,warning "$library_deb" >"$work/lintian.log" 2>&1 ||
      { cat "$work/lintian.log"; fail "lintian $name"; }
    ! grep -q '^[EW]: ' "$work/lintian.log" || { cat "$work/lintian.log"; fail "lintian $name"; }
    dpkg-deb -x "$library_deb" "$work/library"
  done
  dpkg-deb --ctrl-tarfile "$folder/lib${package}1_${version}_$(dpkg-deb -f "$deb" Architecture).deb" |
    tar -xO ./shlibs ./triggers >"$work/control" 2>/dev/null
  grep -q "^libsudoku-schedule 1 lib${package}1 " "$work/control" || fail "lib${package}1: no shlibs"
  grep -qx "activate-noawait ldconfig" "$work/control" || fail "lib${package}1: no ldconfig trigger"
  pc=$(find "$work/library" -name sudoku-schedule.pc)
  cat >"$work/client.c" <<'CLIENT'
#include <stdio.h>
#include <sudoku_schedule.h>
int main(int argc, char **argv) {
  char deterministic[81], random[81];
  if (argc != 2 || sudoku_schedule_run(argv[1], deterministic, random) != 1) return 1;
  printf("%.81s %.81s\n", deterministic, random);
  return 0;
}
CLIENT
  if [ -n "$pc" ] && command -v pkg-config >/dev/null 2>&1 &&
    cc -o "$work/client" "$work/client.c" $(PKG_CONFIG_PATH=$(dirname "$pc") pkg-config --cflags --libs sudoku-schedule); then
    [ "$(LD_LIBRARY_PATH=$(dirname "$(dirname "$pc")") "$work/client" "$puzzle")" = "$solution $solution" ] ||
      fail "the C program on the packaged library"
  else
    fail "no C program builds on the packaged library's pkg-config file"
  fi
  module=$(find "$work/library" -name 'sudoku_schedule*.so')
  if [ -n "$module" ]; then
    [ "$(PYTHONPATH=$(dirname "$module") /usr/bin/python3 -c "import sudoku_schedule as s; print(*s.run(['$puzzle'])[0])")" = "$solution $solution" ] ||
      fail "the packaged Python module"
  fi
fi

# Installed as a user installs it, where the test may change the system (CI sets
# SUDOKU_PACKAGE_INSTALL=1 and runs as root) and the package is not installed already: the
# commands are found on the PATH, say their installed names, and the manual page is found.
if [ "${SUDOKU_PACKAGE_INSTALL:-}" = 1 ] && [ "$(id -u)" -eq 0 ] &&
  ! dpkg -s "$package" >/dev/null 2>&1; then
  if dpkg -i "$deb" >"$work/install.log" 2>&1; then
    for name in "$package" "$package-utf8" "$package-batch" "$package-explain"; do
      [ "$(command -v "$name")" = "/usr/bin/$name" ] || fail "installed: $name is not on the PATH"
    done
    check_texts /usr/bin "installed"
    if command -v man >/dev/null 2>&1; then
      man -w "$package" >/dev/null 2>&1 || fail "installed: man $package finds no page"
    fi
    solves "installed $package" GBK "$package"
    dpkg -r "$package" >/dev/null 2>&1 || fail "installed: the package does not remove"
    # The library's packages, found by the system's pkg-config, linker and Python.
    if [ -n "$library_debs" ]; then
      if dpkg -i $library_debs >"$work/install.log" 2>&1; then
        cc -o "$work/installed_client" "$work/client.c" $(pkg-config --cflags --libs sudoku-schedule) &&
          [ "$("$work/installed_client" "$puzzle")" = "$solution $solution" ] ||
          fail "installed: the C program on the library"
        [ "$(cd / && /usr/bin/python3 -c "import sudoku_schedule as s; print(*s.run(['$puzzle'])[0])")" = "$solution $solution" ] ||
          fail "installed: the Python module"
        dpkg -r "python3-$package" "lib$package-dev" "lib${package}1" >/dev/null 2>&1 ||
          fail "installed: the library's packages do not remove"
      else
        cat "$work/install.log"
        fail "the library's packages do not install"
      fi
    fi
  else
    cat "$work/install.log"
    fail "the package does not install"
  fi
else
  echo "the package is not installed here (SUDOKU_PACKAGE_INSTALL=1 as root installs it)"
fi
solves "deb $package" GBK "$work/deb/usr/bin/$package"
solves "deb $package-utf8" UTF-8 "$work/deb/usr/bin/$package-utf8"
echo "$puzzle" | "$work/deb/usr/bin/$package-batch" >"$work/batch.out" 2>&1 ||
  fail "deb $package-batch: exit status $?"
[ "$(cat "$work/batch.out")" = "$solution $solution" ] ||
  fail "deb $package-batch: $(cat "$work/batch.out")"
# The page, which the packages hold when built with SUDOKU_WEB, as CI builds them.
grep -q 'createSudokuEngine' "$work/deb/usr/share/$package/sudoku.html" || fail "deb: no page"
echo "$puzzle" | "$work/deb/usr/bin/$package-explain" --json >"$work/explain.out" 2>&1 ||
  fail "deb $package-explain: exit status $?"
tail -n 1 "$work/explain.out" | grep -q "\"deterministic\":\"$solution\"" ||
  fail "deb $package-explain: no solution"

top=$(basename "$zip" .zip)
cmake -E tar tf "$zip" | sort >"$work/zip.list"
printf '%s\n' "$top/LICENSE" "$top/README.txt" "$top/sudoku-batch.exe" "$top/sudoku-utf8.exe" \
  "$top/sudoku.exe" "$top/sudoku.html" "$top/sudoku-explain.exe" |
  sort >"$work/zip.expected"
cmp -s "$work/zip.list" "$work/zip.expected" || { fail "ZIP file list:"; cat "$work/zip.list"; }
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
# The README for Windows: UTF-8 with a byte-order mark, for Notepad, every line ending in CR LF,
# in Chinese and English, naming every program of the ZIP.
readme=$work/zip/$top/README.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' \n')" = efbbbf ] || fail "README.txt: no byte-order mark"
[ "$(tr -d '\r' <"$readme" | wc -l)" -eq "$(grep -c "$(printf '\r')$" "$readme")" ] ||
  fail "README.txt: a line does not end in CR LF"
iconv -f UTF-8 -t UTF-8 <"$readme" >/dev/null 2>&1 || fail "README.txt: not UTF-8"
# The version in its first line is the ZIP's own (sudoku-VERSION-win64.zip).
version=${top#sudoku-}
version=${version%-win64}
head -n 1 "$readme" | grep -qF "sudoku $version (" || fail "README.txt: not for version $version"
for text in '运行方法' 'How to run them' 'chcp 936' 'sudoku.exe < puzzle.txt'; do
  grep -qF "$text" "$readme" || fail "README.txt: no \"$text\""
done
for program in "$work/zip/$top"/*.exe "$work/zip/$top"/*.html; do
  grep -qF "$(basename "$program")" "$readme" || fail "README.txt does not name $(basename "$program")"
done
# ...and names nothing that the ZIP does not hold, such as the page of a build without it.
for name in $(grep -oE 'sudoku[a-z0-9-]*\.(exe|html)' "$readme" | sort -u); do
  [ -e "$work/zip/$top/$name" ] || fail "README.txt names $name, which the ZIP does not hold"
done
if [ -n "$wine" ]; then
  # Without address-space randomisation, which now and then keeps wine from starting a program.
  solves "zip sudoku.exe" GBK env WINEDEBUG=-all setarch -R "$wine" "$work/zip/$top/sudoku.exe"
  solves "zip sudoku-utf8.exe" UTF-8 env WINEDEBUG=-all setarch -R "$wine" \
    "$work/zip/$top/sudoku-utf8.exe"
fi

[ $failures -eq 0 ] && echo "package test passed"
exit $((failures != 0))
