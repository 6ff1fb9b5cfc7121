#!/bin/sh
# Runs sudoku-batch as scripts do: its results beside one sudoku process per puzzle, files and
# standard input, every form of a puzzle line beside its plain twin, every line end, every error
# path with its message and exit status, a 100 MB line and millions of messages under a long
# name in bounded memory, 200,000 lines under address-space limits, and GNU parallel splitting
# the input where it is installed.
# Usage: batch_program_test.sh SUDOKU_BATCH SUDOKU PUZZLES_DIR [LINE_END]  (LF or CRLF)
set -u
batch=$1
sudoku=$2
puzzles=$3
line_end=${4:-LF}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Output as LF, whatever the platform writes; CR LF is checked once, below.
lf() { tr -d '\r'; }

# run NAME EXPECTED_STATUS ARGS...: the output in $work/out, the messages in $work/err.
run() {
  name=$1
  expected=$2
  shift 2
  "$batch" "$@" >"$work/out.raw" 2>"$work/err.raw"
  status=$?
  lf <"$work/out.raw" >"$work/out"
  lf <"$work/err.raw" >"$work/err"
  [ $status -eq "$expected" ] || fail "$name: exit status $status, not $expected"
}
has_message() { grep -qF -- "$2" "$work/err" || fail "$1: no message '$2' in: $(head -c 300 "$work/err")"; }

# Without the corpora the samples below would be empty and prove nothing.
for corpus in eased diabolical; do
  [ -s "$puzzles/$corpus.txt" ] || { echo "FAIL: no corpus $puzzles/$corpus.txt"; exit 1; }
done

# Results: for a sample of each corpus, what one sudoku process per puzzle prints.
for corpus in eased diabolical; do
  head -n 25 "$puzzles/$corpus.txt" >"$work/$corpus.txt"
  : >"$work/$corpus.expected"
  while read -r puzzle rest; do
    echo "$puzzle" | "$sudoku" | lf | awk '
      NF == 9 { for (i = 1; i <= 9; i++) grid = grid $i; n++ }
      END { print substr(grid, 1, 81) " " (n == 18 ? substr(grid, 82) : "-") }' \
      >>"$work/$corpus.expected"
  done <"$work/$corpus.txt"
  run "$corpus sample" 0 "$work/$corpus.txt"
  cmp -s "$work/out" "$work/$corpus.expected" || fail "$corpus sample: not what sudoku prints"
done

# Files and standard input in order, with '-' among them, on one thread and on three.
cat "$work/eased.txt" "$work/diabolical.txt" "$work/eased.txt" >"$work/all.expected.in"
run "all cores" 0 "$work/all.expected.in"
cp "$work/out" "$work/all.expected"
run "files and -" 0 "$work/eased.txt" - "$work/eased.txt" <"$work/diabolical.txt"
cmp -s "$work/out" "$work/all.expected" || fail "files and -: output differs"
for jobs in 1 3; do
  cat "$work/all.expected.in" | "$batch" --jobs "$jobs" | lf >"$work/out"
  cmp -s "$work/out" "$work/all.expected" || fail "--jobs $jobs from a pipe: output differs"
done
[ "$(wc -l <"$work/all.expected")" -eq 75 ] || fail "not one output line per input line"

# Every line end is the platform's.
if [ "$line_end" = CRLF ]; then
  [ "$(head -n 1 "$work/out.raw" | od -An -tx1 | tr -d ' \n' | tail -c 4)" = 0d0a ] ||
    fail "output lines do not end in CR LF"
fi

# Each form of a puzzle line gives what its plain twin gives: a byte-order mark, full-width
# digits, full-width and ideographic stops, blanks before, CSV and TSV, with a header line.
plain=$(head -n 1 "$work/diabolical.txt" | cut -c1-81)
printf '%s\n' "$plain" >"$work/plain.txt"
"$batch" "$work/plain.txt" | lf >"$work/plain.expected"
full_width=$(printf '%s' "$plain" | sed 's/0/\xEF\xBC\x8E/g; s/1/\xEF\xBC\x91/g; s/5/\xEF\xBC\x95/g')
ideographic=$(printf '%s' "$plain" | sed 's/0/\xE3\x80\x82/g')
{
  printf '\357\273\277%s\n' "$plain"
  printf '%s\n' "$full_width" "$ideographic"
  printf ' \t%s\n' "$plain"
  printf '%s,%s\n' "$plain" "$plain"
  printf '%s;x\n' "$plain"
  printf '%s\tx\n' "$plain"
} >"$work/forms.txt"
run "forms" 0 "$work/forms.txt"
for i in 1 2 3 4 5 6 7; do cat "$work/plain.expected"; done >"$work/forms.expected"
cmp -s "$work/out" "$work/forms.expected" || fail "forms: not what the plain puzzle gives"
printf 'quizzes,solutions\r\n%s,x\r\n  # note\r\n \t \r\n' "$plain" >"$work/quizzes.csv"
run "CSV file" 0 "$work/quizzes.csv"
{ echo "quizzes,solutions"; cat "$work/plain.expected"; echo "  # note"; echo; } >"$work/csv.expected"
cmp -s "$work/out" "$work/csv.expected" || fail "CSV file: header, comment or blank line not kept"

# Lone CRs, as classic Mac files end their lines, and CR LF, and LF: one result each.
printf '%s\r%s\r\n%s\n%s\r' "$plain" "$plain" "$plain" "$plain" >"$work/line_ends.txt"
run "line ends" 0 "$work/line_ends.txt"
for i in 1 2 3 4; do cat "$work/plain.expected"; done >"$work/line_ends.expected"
cmp -s "$work/out" "$work/line_ends.expected" || fail "line ends: not one result per line"

# Lines without a puzzle: '?', a message naming file and line, status 1; comments copied.
printf '# collection\n\n53..7..\nx\n' >"$work/bad.txt"
run "bad lines" 1 "$work/bad.txt"
printf '# collection\n\n?\n?\n' >"$work/bad.expected"
cmp -s "$work/out" "$work/bad.expected" || fail "bad lines: output differs"
has_message "bad lines" "$work/bad.txt:3: the puzzle has 7 characters, not 81"
has_message "bad lines" "$work/bad.txt:4: character 1 of the puzzle, 'x', is not a digit or '.'"
printf '5\n' >"$work/one_character.txt"
run "one character" 1 "$work/one_character.txt"
has_message "one character" "$work/one_character.txt:1: the puzzle has 1 character, not 81"

# Inputs that cannot be read: named, the others still done, status 2.
run "missing file" 2 "$work/missing.txt" "$work/eased.txt"
has_message "missing file" "sudoku-batch: $work/missing.txt: No such file or directory"
[ "$(wc -l <"$work/out")" -eq 25 ] || fail "missing file: the other file was not done"
mkdir "$work/folder"
run "directory" 2 "$work/folder"
[ "$line_end" = CRLF ] || has_message "directory" "sudoku-batch: $work/folder: Is a directory"

# Output that cannot be written.
if [ -w /dev/full ]; then
  "$batch" "$work/eased.txt" >/dev/full 2>"$work/err"
  status=$?
  [ $status -eq 2 ] || fail "full disk: exit status $status"
  grep -q "cannot write the output" "$work/err" || fail "full disk: no message"
  # The summary counts what was written: nothing, though every puzzle was read.
  for jobs in 1 3; do
    "$batch" --stats -j "$jobs" "$work/eased.txt" >/dev/full 2>"$work/err"
    tr -d '\r' <"$work/err" >"$work/stats"
    for line in "puzzles read: 25" "deterministic results complete: 0" \
      "random results printed: 0, complete: 0" "neither result complete: 0"; do
      grep -qxF "$line" "$work/stats" || fail "full disk, --stats -j $jobs: no '$line' in: $(cat "$work/stats")"
    done
  done
fi

# Binary data: one output line per input line (ended by LF, CR LF or a lone CR), and no crash.
LC_ALL=C awk 'BEGIN { for (i = 0; i < 20000; i++) printf "%c", (i * 37) % 256 }' >"$work/binary"
run "binary" 1 "$work/binary"
lines=$(od -An -v -tx1 "$work/binary" | tr -s ' \n' '\n\n' | awk '
  $1 == "" { next }
  cr && $1 != "0a" { lines++ }
  { cr = $1 == "0d"; if ($1 == "0a") lines++; last = $1 }
  END { if (cr || (last != "0a" && last != "")) lines++; print lines + 0 }')
[ "$(wc -l <"$work/out")" -eq "$lines" ] || fail "binary: not one output line per input line"

# A 100 MB line, and 400,000 lines without a puzzle in a file whose name is 1,000 bytes long,
# in bounded memory, their messages cut off after the twentieth.
if [ -n "${SUDOKU_NO_MEMORY_LIMIT:-}" ]; then
  echo "skipped: a long line and a long name in bounded memory, under $SUDOKU_NO_MEMORY_LIMIT, which reserves its shadow memory first"
elif [ "$line_end" = LF ]; then
  (ulimit -v 400000 && head -c 100000000 /dev/zero | tr '\0' 1 | "$batch" --jobs 2 \
    >"$work/out" 2>"$work/err")
  status=$?
  [ $status -eq 1 ] || fail "100 MB line: exit status $status"
  has_message "100 MB line" "(standard input):1: the puzzle has 100000000 characters, not 81"
  long_name=$work
  for part in a b c d; do long_name=$long_name/$(printf "%0250d" 0 | tr 0 "$part"); done
  mkdir -p "$long_name"
  long_name=$long_name/bad.txt
  yes x1 | head -n 400000 >"$long_name"
  (ulimit -s 8192 && ulimit -v 200000 && "$batch" --jobs 2 "$long_name" 2>&1 >"$work/out"
    echo "status $?") |
    tail -n 3 >"$work/err"
  has_message "long name" "$long_name:20: character 1 of the puzzle, 'x', is not a digit or '.'"
  has_message "long name" "sudoku-batch: 399980 more lines without a puzzle, not shown"
  has_message "long name" "status 1"
  [ "$(grep -c '^?$' "$work/out")" -eq 400000 ] || fail "long name: not one '?' per line"
  rm -f "$long_name"
fi

# Once the output fails, that is the one message: none about the lines that did not go out.
if [ -w /dev/full ]; then
  yes x1 | head -n 1000 | "$batch" >/dev/full 2>"$work/err"
  status=$?
  [ $status -eq 2 ] || fail "full disk after bad lines: exit status $status"
  [ "$(grep -c . "$work/err")" -eq 1 ] || fail "full disk after bad lines: $(head -n 3 "$work/err")"
fi

# Options.
run "--help" 0 --help
grep -q "^Usage: sudoku-batch" "$work/out" || fail "--help: no usage"
run "--version" 0 --version
grep -q "^sudoku-batch [0-9]" "$work/out" || fail "--version: no version"
run "unknown option" 2 --frobnicate
has_message "unknown option" "sudoku-batch: unknown option '--frobnicate'"
run "no jobs" 2 --jobs 0 "$work/eased.txt"
has_message "no jobs" "the number of jobs must be at least 1"
# The number of jobs as getopt_long reads it, and a bound on it.
run "default jobs" 0 "$work/eased.txt"
cp "$work/out" "$work/eased.expected"
for form in -j3 "-j 3" --jobs=3 "--jobs 3"; do
  # shellcheck disable=SC2086
  run "$form" 0 $form "$work/eased.txt"
  cmp -s "$work/out" "$work/eased.expected" || fail "$form: output differs"
done
run "jobs after the file" 0 "$work/eased.txt" --jobs 2
cmp -s "$work/out" "$work/eased.expected" || fail "jobs after the file: output differs"
for jobs in 257 40000 99999999999999999999; do
  run "--jobs $jobs" 2 --jobs "$jobs" "$work/eased.txt"
  has_message "--jobs $jobs" "the number of jobs must be at most 256"
  [ -s "$work/out" ] && fail "--jobs $jobs: output written"
done
run "jobs not a number" 2 --jobs 3x "$work/eased.txt"
has_message "jobs not a number" "not a number of jobs: '3x'"
run "jobs missing" 2 "$work/eased.txt" --jobs
has_message "jobs missing" "option '--jobs' needs a number"

# --field on a file shaped like the 3-million-puzzle set: an id first, the puzzle quoted, and a
# header naming the columns.
{
  echo "id,puzzle,solution,clues,difficulty"
  n=0
  while read -r puzzle solution; do
    n=$((n + 1))
    echo "$n,\"$puzzle\",$solution,30,1.0"
  done <"$work/eased.txt"
} >"$work/set.csv"
{ echo "id,puzzle,solution,clues,difficulty"; cat "$work/eased.expected"; } >"$work/set.expected"
for form in "--field puzzle" "--field=PUZZLE" "--field 2" "--fie=2"; do
  # shellcheck disable=SC2086
  run "$form" 0 $form "$work/set.csv"
  cmp -s "$work/out" "$work/set.expected" || fail "$form: not the results of the puzzle column"
done
run "a field named in no header" 2 --field quiz "$work/set.csv"
has_message "a field named in no header" "sudoku-batch: $work/set.csv: no field named 'quiz' in the first line"
[ -s "$work/out" ] && fail "a field named in no header: output written"
run "field 0" 2 --field 0 "$work/set.csv"
has_message "field 0" "fields are counted from 1"
run "field missing" 2 "$work/set.csv" --field
has_message "field missing" "option '--field' needs a number or a name"
run "unknown short option" 2 -q
has_message "unknown short option" "sudoku-batch: unknown option '-q'"
run "value for a flag" 2 --stats=1
has_message "value for a flag" "sudoku-batch: option '--stats' takes no value"
run "unknown option with a value" 2 --frobnicate=1
has_message "unknown option with a value" "sudoku-batch: unknown option '--frobnicate=1'"
run "--stats" 0 --stats "$work/eased.txt"
has_message "--stats" "puzzles read: 25"
# A table of option forms, read by getopt_long as sudoku-explain reads its own: an abbreviation
# of one option is that option, the last --jobs wins and -- ends the options. Each row: the exit
# status, what the output is (the sample's results, or what its first line begins with), and
# the arguments, @F@ standing for the sample; and what standard error begins with, if anything.
while IFS='|' read -r expected output args message; do
  args=$(echo "$args" | sed "s|@F@|$work/eased.txt|g")
  # shellcheck disable=SC2086
  run "$args" "$expected" $args </dev/null
  if [ "$output" = results ]; then
    cmp -s "$work/out" "$work/eased.expected" || fail "$args: not the sample's results"
  else
    case $(head -n 1 "$work/out") in "$output"*) ;; *) fail "$args: output begins $(head -c 80 "$work/out")" ;; esac
    [ -n "$output" ] || [ ! -s "$work/out" ] || fail "$args: output written"
  fi
  case $(head -n 1 "$work/err" | tr -d '\r') in "$message"*) ;; *) fail "$args: message $(head -c 120 "$work/err")" ;; esac
done <<'FORMS'
0|results|--job=3 @F@
0|results|--jo 3 @F@
0|results|--jo=2 --jobs=1 @F@
2||--j=2 @F@
0|results|--st @F@
0|results|-- @F@
0|results|-j2 -- @F@
0|results|@F@ --jobs=2 -- -
0|Usage: sudoku-batch [OPTIONS]|--he
0|sudoku-batch |--vers
2||-- --help
2||--bogus @F@|sudoku-batch: unknown option '--bogus'
2||--jobs=0 --jobs=2 @F@|sudoku-batch: the number of jobs must be at least 1
2||--st=1 @F@|sudoku-batch: option '--st' takes no value
2||--vers=x|sudoku-batch: option '--vers' takes no value
2||@F@ --jo|sudoku-batch: option '--jo' needs a number
2||--fie|sudoku-batch: option '--fie' needs a number or a name
2||--jobs=|sudoku-batch: not a number of jobs: ''
2||-j|sudoku-batch: option '-j' needs a number
2||--x\y @F@|sudoku-batch: unknown option '--x\\y'
FORMS

# No progress line when the results go to the same terminal: on a pseudo-terminal that is both
# standard output and standard error, a run long enough to show one shows nothing but results.
if command -v script >/dev/null 2>&1 && [ "$line_end" = LF ]; then
  for i in 1 2 3 4 5 6 7 8; do cat "$puzzles/diabolical.txt"; done >"$work/long.txt"
  SUDOKU_BATCH="$batch" SUDOKU_LONG="$work/long.txt" \
    script -qec 'exec "$SUDOKU_BATCH" --jobs 1 "$SUDOKU_LONG"' /dev/null >"$work/terminal" 2>&1
  grep -a -q "lines/s" "$work/terminal" && fail "progress line among the results on a terminal"
  [ "$(grep -a -c . "$work/terminal")" -eq "$(wc -l <"$work/long.txt")" ] ||
    fail "terminal: not one line per input line"
fi

# Typed at a terminal, a word on standard error says how the input ends, once; from a file none.
if command -v script >/dev/null 2>&1 && [ "$line_end" = LF ]; then
  head -n 3 "$work/eased.txt" |
    SUDOKU_BATCH="$batch" script -qec 'exec "$SUDOKU_BATCH"' /dev/null >"$work/terminal" 2>&1
  [ "$(grep -a -c "end with Ctrl+D" "$work/terminal")" -eq 1 ] ||
    fail "terminal: no word on how the input ends: $(head -c 200 "$work/terminal")"
  "$batch" "$work/eased.txt" 2>"$work/err" >/dev/null
  [ ! -s "$work/err" ] || fail "a file: a word on standard error: $(cat "$work/err")"
fi

# GNU parallel cuts the input into blocks and keeps their order: the same bytes as one run.
if command -v parallel >/dev/null 2>&1 && [ "$line_end" = LF ]; then
  for i in 1 2 3 4 5 6 7 8; do cat "$puzzles/eased.txt"; done >"$work/large.txt"
  "$batch" "$work/large.txt" >"$work/one_run"
  parallel --will-cite --pipe --keep-order --block 1M "$batch" <"$work/large.txt" >"$work/parallel"
  cmp -s "$work/one_run" "$work/parallel" || fail "GNU parallel: not the bytes of one run"
fi

# Faults of the machine and of the caller: each ends with a documented status and a message that
# names the cause, and no output is lost without a word.
head -n 1000 "$puzzles/diabolical.txt" >"$work/thousand.txt"
"$batch" --jobs 1 "$work/thousand.txt" >"$work/thousand.expected"
# same_as_one_job NAME STATUS: a whole run, with exactly the bytes of a run on one thread.
same_as_one_job() {
  [ "$2" -eq 0 ] || fail "$1: exit status $2: $(head -c 300 "$work/err")"
  cmp -s "$work/out" "$work/thousand.expected" || fail "$1: output differs from one thread's"
}
# memory_fault NAME STATUS: either the whole output, or status 2 saying that memory ran out after
# a part of the output that is exactly what a whole run writes first; never an abort.
memory_fault() {
  if [ "$2" -eq 2 ]; then
    grep -q "out of memory" "$work/err" || fail "$1: status 2 without saying why: $(head -c 300 "$work/err")"
    head -c "$(wc -c <"$work/out")" "$work/thousand.expected" | cmp -s - "$work/out" ||
      fail "$1: the output written is not the start of a whole run's"
  else
    same_as_one_job "$1" "$2"
  fi
}

if [ "$line_end" = CRLF ]; then
  echo "skipped: process and memory limits, non-blocking and closed descriptors (not under wine)"
else
  # Threads that cannot be started leave fewer workers, down to this thread alone. Root is
  # exempt from the process limit, so the run is an unprivileged user's.
  # That user runs a copy of its own, since the build folder may be closed to others (a folder
  # made by mktemp is), and is asked first whether it can, through prlimit as in the runs.
  guest_batch="$work/guest/$(basename "$batch")"
  if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null 2>&1 || ! command -v prlimit >/dev/null 2>&1; then
    echo "skipped: the process limit needs root, setpriv and prlimit, to run as another user"
  elif ! { mkdir "$work/guest" && cp "$batch" "$guest_batch" && chmod 755 "$work" "$work/guest" &&
    setpriv --reuid=65534 --regid=65534 --clear-groups prlimit --nproc=64 "$guest_batch" \
      --version >/dev/null 2>&1; }; then
    echo "skipped: the process limit: user 65534 cannot run a copy of $batch"
  else
    # LeakSanitizer's check at exit needs a thread of its own, which the limit refuses.
    for limit in 1 4; do
      ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" setpriv --reuid=65534 --regid=65534 \
        --clear-groups prlimit --nproc=$limit "$guest_batch" --jobs 12 \
        <"$work/thousand.txt" >"$work/out" 2>"$work/err"
      same_as_one_job "process limit $limit" $?
    done
  fi
  if [ -n "${SUDOKU_NO_MEMORY_LIMIT:-}" ]; then
    echo "skipped: address-space limits, under $SUDOKU_NO_MEMORY_LIMIT, which reserves its shadow memory first"
  else
    # Thread stacks that do not fit: fewer threads.
    (ulimit -s 8192 && ulimit -v 200000 && exec "$batch" --jobs 256 "$work/thousand.txt" \
      >"$work/out" 2>"$work/err")
    same_as_one_job "256 jobs in 200 MB" $?
    # Less memory still: a whole run, or status 2 and a message.
    for limit in 20000 60000 100000 150000; do
      (ulimit -s 8192 && ulimit -v $limit && exec "$batch" --jobs 12 "$work/thousand.txt" \
        >"$work/out" 2>"$work/err")
      memory_fault "12 jobs in $limit kB" $?
    done
    # 200,000 lines, enough that every worker allocates: the malloc arenas that each thread would
    # reserve for itself must not take a limit that the memory in use stays far below. Under the
    # limits that hold the run, the whole output; under any, the whole output or status 2 after
    # whole lines only, and the same on every run.
    # Five copies of both corpora hold 218,595 lines.
    for i in 1 2 3 4 5; do cat "$puzzles/diabolical.txt" "$puzzles/eased.txt"; done >"$work/many.txt"
    head -n 200000 "$work/many.txt" >"$work/many200k.txt"
    [ "$(wc -l <"$work/many200k.txt")" -eq 200000 ] || fail "the corpora are short: $puzzles"
    "$batch" "$work/many200k.txt" >"$work/many.expected" 2>/dev/null
    for case in "16 500000" "64 2000000"; do
      set -- $case
      (ulimit -v "$2" && exec "$batch" --jobs "$1" "$work/many200k.txt" >"$work/out" 2>"$work/err")
      status=$?
      [ $status -eq 0 ] && cmp -s "$work/out" "$work/many.expected" ||
        fail "200,000 lines, $1 jobs in $2 kB: status $status, $(wc -l <"$work/out") lines"
    done
    for limit in 5000 10000 50000 200000 2000000; do
      for jobs in 1 4 16 64; do
        outcome=
        for round in 1 2; do
          (ulimit -v $limit && exec "$batch" --jobs $jobs "$work/many200k.txt" >"$work/out" \
            2>"$work/err")
          status=$?
          if [ $status -eq 0 ]; then
            cmp -s "$work/out" "$work/many.expected" || fail "$jobs jobs in $limit kB: status 0, not the whole output"
          elif [ $status -eq 2 ]; then
            grep -q "out of memory" "$work/err" || fail "$jobs jobs in $limit kB: status 2 without saying why"
            head -c "$(wc -c <"$work/out")" "$work/many.expected" | cmp -s - "$work/out" &&
              { [ ! -s "$work/out" ] || tail -c 1 "$work/out" | grep -q '^$'; } ||
              fail "$jobs jobs in $limit kB: the output written is not whole lines of a whole run's"
          else
            fail "$jobs jobs in $limit kB: exit status $status"
          fi
          outcome="$outcome $status"
        done
        [ "$outcome" = " 0 0" ] || [ "$outcome" = " 2 2" ] ||
          fail "$jobs jobs in $limit kB: the runs ended differently:$outcome"
      done
    done
  fi

  # Non-blocking descriptors, their other end late: waited for. Perl (in every Debian) sets the
  # flag, which the open pipe keeps across the exec.
  if command -v perl >/dev/null 2>&1; then
    nonblocking() {
      fd=$1
      shift
      perl -MFcntl -e '$fd = shift; open(my $h, "+<&=", $fd) or die "fd $fd: $!";
        fcntl($h, F_SETFL, fcntl($h, F_GETFL, 0) | O_NONBLOCK) or die "O_NONBLOCK: $!";
        exec @ARGV or die "exec: $!"' "$fd" "$@"
    }
    { nonblocking 1 "$batch" "$work/thousand.txt" 2>"$work/err"; echo $? >"$work/status"; } |
      { sleep 1; cat; } >"$work/out"
    same_as_one_job "non-blocking output, reader late" "$(cat "$work/status")"
    { sleep 1; cat "$work/thousand.txt"; } | nonblocking 0 "$batch" >"$work/out" 2>"$work/err"
    same_as_one_job "non-blocking input, writer late" $?
  else
    echo "skipped: non-blocking descriptors (no perl to set the flag)"
  fi

  # A descriptor open in the wrong direction.
  : >"$work/other"
  "$batch" 0>>"$work/other" >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 2 ] || fail "input open for writing: exit status $status"
  has_message "input open for writing" "sudoku-batch: (standard input): not open for reading"
  "$batch" "$work/eased.txt" 1<"$work/other" 2>"$work/err"
  status=$?
  [ $status -eq 2 ] || fail "output open for reading: exit status $status"
  has_message "output open for reading" "sudoku-batch: cannot write the output: not open for writing"

  # A reader gone before the program starts: a pipe whose only reader is closed first, so that
  # nothing depends on when another process exits.
  mkfifo "$work/gone"
  exec 3<>"$work/gone" 4>"$work/gone" 3<&-
  "$batch" "$work/thousand.txt" >&4 2>"$work/err"
  status=$?
  [ $status -eq 141 ] || fail "reader gone: exit status $status, not 141 (SIGPIPE)"
  (trap '' PIPE && exec "$batch" "$work/thousand.txt" >&4 2>"$work/err")
  status=$?
  [ $status -eq 2 ] || fail "reader gone, SIGPIPE ignored: exit status $status"
  has_message "reader gone, SIGPIPE ignored" "sudoku-batch: cannot write the output: Broken pipe"
  # Then that is the one message, with none about the lines that never went out.
  yes x1 | head -n 1000 >"$work/bad_lines.txt"
  (trap '' PIPE && exec "$batch" "$work/bad_lines.txt" >&4 2>"$work/err")
  [ "$(grep -c . "$work/err")" -eq 1 ] ||
    fail "reader gone, SIGPIPE ignored, bad lines: $(head -n 3 "$work/err")"
  exec 4>&-
fi

# The input that is the output file: refused, as cat does, the other inputs done. Wine tells
# no file's identity through the handles a Linux shell hands it, so it cannot be checked there.
if [ "$line_end" = CRLF ]; then
  echo "skipped: the input that is the output file (wine tells no identity of inherited files)"
else
  cp "$work/eased.txt" "$work/same.txt"
  "$batch" "$work/same.txt" >>"$work/same.txt" 2>"$work/err"
  status=$?
  [ $status -eq 2 ] || fail "input is output: exit status $status"
  has_message "input is output" "sudoku-batch: $work/same.txt: input file is output file"
  cmp -s "$work/same.txt" "$work/eased.txt" || fail "input is output: the file changed"
  "$batch" "$work/diabolical.txt" - <"$work/same.txt" >>"$work/same.txt" 2>"$work/err"
  status=$?
  [ $status -eq 2 ] || fail "standard input is output: exit status $status"
  has_message "standard input is output" "sudoku-batch: (standard input): input file is output file"
  { cat "$work/eased.txt"; "$batch" "$work/diabolical.txt"; } >"$work/same.expected"
  cmp -s "$work/same.txt" "$work/same.expected" || fail "input is output: the other input not done"
fi

# The help and the version to a full disk say why they failed.
if [ -w /dev/full ]; then
  for option in --help --version; do
    "$batch" $option >/dev/full 2>"$work/err"
    status=$?
    [ $status -eq 2 ] || fail "$option to a full disk: exit status $status"
    grep -q "cannot write the output" "$work/err" || fail "$option to a full disk: no message"
  done
fi

[ $failures -eq 0 ] && echo "batch program test passed"
exit $((failures != 0))
