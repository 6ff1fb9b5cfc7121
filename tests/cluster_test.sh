#!/bin/sh
# The README's recipe for many machines, on two ssh hosts of this machine: an sshd of the test's
# own, started as the test's user on a high port of 127.0.0.2 and of 127.0.0.3, with a host key
# and a user key made for the test. GNU parallel hands shards of the input to the two hosts, each
# host reads its own and writes its own output, compressed with zstd, and the outputs joined in
# shard order must be the bytes of one run over the whole input: once with the shards on storage
# that both hosts share, so that only their names pass through parallel, and once sent ahead and
# returned (--transferfile and --return, where rsync is installed). The jobs run under pipefail,
# so that a damaged shard and a shard whose run fails count as failed: parallel's status is not 0
# and its job log names them. Skipped, with a message, where sshd, ssh, GNU parallel, zstd or
# bash is missing.
# Usage: cluster_test.sh SUDOKU_BATCH PUZZLE_FILE
set -eu
batch=$1
input=$2
skip() {
  echo "cluster_test: skipped: $1"
  exit 77
}
sshd=${SUDOKU_SSHD:-/usr/sbin/sshd}
[ -x "$sshd" ] || skip "no sshd ($sshd): install openssh-server"
for tool in ssh ssh-keygen parallel zstd perl bash; do
  command -v "$tool" >/dev/null 2>&1 || skip "no $tool"
done
fail() {
  echo "cluster_test: $1" >&2
  exit 1
}

work=$(mktemp -d)
cleanup() {
  if [ -s "$work/sshd.pid" ]; then kill "$(cat "$work/sshd.pid")" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

# The keys and the two configurations, all inside the test's folder.
ssh-keygen -q -t ed25519 -N '' -C cluster_test_host -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -C cluster_test_user -f "$work/user_key"
cp "$work/user_key.pub" "$work/authorized_keys"
# sshd run by root needs its privilege separation folder, which the system's service makes when it
# starts; run by another user it has none.
if [ "$(id -u)" -eq 0 ] && [ ! -d /run/sshd ]; then mkdir -m 0755 /run/sshd; fi

# A port in the upper range, tried again a few times in case another program holds it.
port=$((40000 + $$ % 20000))
tries=0
started=no
while [ "$tries" -lt 5 ] && [ "$started" = no ]; do
  cat >"$work/sshd_config" <<CONFIG
ListenAddress 127.0.0.2:$port
ListenAddress 127.0.0.3:$port
HostKey $work/host_key
AuthorizedKeysFile $work/authorized_keys
PidFile $work/sshd.pid
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
MaxStartups 64
MaxSessions 64
CONFIG
  if "$sshd" -f "$work/sshd_config" -E "$work/sshd.log"; then
    started=yes
  else
    port=$((port + 1))
    tries=$((tries + 1))
  fi
done
[ "$started" = yes ] || fail "sshd did not start: $(cat "$work/sshd.log")"

: >"$work/known_hosts"
for host in 127.0.0.2 127.0.0.3; do
  echo "[$host]:$port $(cut -d' ' -f1,2 "$work/host_key.pub")" >>"$work/known_hosts"
done
cat >"$work/ssh_config" <<CONFIG
Host *
  Port $port
  IdentityFile $work/user_key
  IdentitiesOnly yes
  UserKnownHostsFile $work/known_hosts
  StrictHostKeyChecking yes
  BatchMode yes
CONFIG
ssh="ssh -F $work/ssh_config"
for host in 127.0.0.2 127.0.0.3; do
  waited=0
  until $ssh "$host" true 2>"$work/ssh.log"; do
    waited=$((waited + 1))
    [ "$waited" -lt 50 ] || fail "no ssh to $host: $(cat "$work/ssh.log") $(cat "$work/sshd.log")"
    sleep 0.1
  done
done

"$batch" "$input" >"$work/expected"

# Eight shards, named so that their order is the order of their names.
mkdir -p "$work/shared/in" "$work/shared/out"
split -n l/8 -d -a 3 "$input" "$work/shared/in/shard-"
zstd -q --rm "$work/shared/in"/shard-*
shards=$(cd "$work/shared/in" && ls | sed 's/\.zst$//')

# hosts_used JOBLOG: whether the jobs ran on both hosts.
hosts_used() {
  for host in 127.0.0.2 127.0.0.3; do
    awk -F'\t' -v host="$host" 'NR > 1 && $2 == host { found = 1 } END { exit !found }' "$1" ||
      fail "no shard ran on $host"
  done
}

# The job's status is that of every command of its pipeline, which needs bash.
PARALLEL_SHELL=bash
export PARALLEL_SHELL

# Shared storage: each job reads its shard and writes its output there itself.
# shellcheck disable=SC2086
parallel --will-cite --ssh "$ssh" -S 2/127.0.0.2,2/127.0.0.3 --workdir "$work/shared" \
  --joblog "$work/shared.log" \
  "set -o pipefail; zstd -dc in/{}.zst | $batch --jobs 2 | zstd -q -c >out/{}.zst" ::: $shards ||
  fail "parallel: status $? on good shards"
# zstd frames join as they stand: the shards' outputs are joined without being decompressed.
cat "$work/shared/out"/*.zst | zstd -dc >"$work/joined"
cmp "$work/expected" "$work/joined" || fail "the shards' outputs joined differ from one run"
hosts_used "$work/shared.log"

# A shard cut in half, whose zstd fails while the rest of its pipeline ends well, and a shard
# whose run fails (a line without a puzzle, status 1), beside a good one: two failed jobs, each
# named in the job log with its status.
mkdir -p "$work/faulty/in" "$work/faulty/out"
cp "$work/shared/in/shard-000.zst" "$work/faulty/in/good.zst"
size=$(wc -c <"$work/shared/in/shard-001.zst")
head -c $((size / 2)) "$work/shared/in/shard-001.zst" >"$work/faulty/in/damaged.zst"
{ head -n 3 "$input"; echo x1; } | zstd -q -c >"$work/faulty/in/failing.zst"
status=0
parallel --will-cite --ssh "$ssh" -S 2/127.0.0.2,2/127.0.0.3 --workdir "$work/faulty" \
  --joblog "$work/faulty.log" \
  "set -o pipefail; zstd -dc in/{}.zst | $batch --jobs 2 | zstd -q -c >out/{}.zst" \
  ::: good damaged failing 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "parallel: status $status with a damaged and a failing shard, not 2"
# The shard's name is matched with its suffix: the program's path may hold "in/" too.
failed=$(awk -F'\t' 'NR > 1 && $7 != 0 { print $NF }' "$work/faulty.log" |
  grep -o 'in/[a-z]*\.zst' | sed 's/\.zst$//' | sort)
[ "$failed" = "$(printf 'in/damaged\nin/failing')" ] ||
  fail "the job log names as failed: $(echo $failed), not in/damaged and in/failing"

# Sent ahead and returned, into a working folder of each host's own.
if command -v rsync >/dev/null 2>&1; then
  mkdir "$work/sent"
  cp "$work/shared/in"/*.zst "$work/sent/"
  (
    cd "$work/sent"
    parallel --will-cite --ssh "$ssh" -S 2/127.0.0.2,2/127.0.0.3 --workdir "$work/remote" \
      --transferfile {} --return {.}.out.zst --cleanup --joblog "$work/sent.log" \
      "set -o pipefail; zstd -dc {} | $batch --jobs 2 | zstd -q -c >{.}.out.zst" ::: shard-*.zst
  ) || fail "parallel: status $? on good shards sent ahead"
  zstd -dc "$work/sent"/*.out.zst >"$work/joined_sent"
  cmp "$work/expected" "$work/joined_sent" || fail "the returned outputs joined differ from one run"
  hosts_used "$work/sent.log"
else
  echo "cluster_test: no rsync: shards sent ahead and returned not tried"
fi
echo "cluster_test: $(wc -l <"$input") lines in 8 shards on two hosts: the same bytes as one run;" \
  "a damaged and a failing shard reported"
