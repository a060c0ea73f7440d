#!/usr/bin/env bash
# Runs the README's test command (make test) ROUNDS times while LOAD busy
# processes compete for the processors, and prints each round's result and
# time. The suite must hold on a machine this busy: no test may depend on
# how soon a process gets to run.
#
#   bash scripts/stress-test.sh [LOAD] [ROUNDS]
#
# LOAD defaults to twice the number of processors, ROUNDS to 3. Each
# round's output is kept in build/stress-ROUND.log. Exits 0 when every
# round was green. The busy processes end with the script.
set -euo pipefail
cd "$(dirname "$0")/.."

load=${1:-$(($(nproc) * 2))}
rounds=${2:-3}
if ! [[ "$load" =~ ^[0-9]+$ && "$rounds" =~ ^[0-9]+$ ]] || ((rounds < 1)); then
  echo "usage: bash scripts/stress-test.sh [LOAD] [ROUNDS]" >&2
  exit 2
fi

busy=()
stop_load() {
  ((${#busy[@]})) && kill "${busy[@]}" 2>/dev/null || true
}
trap stop_load EXIT
for ((i = 0; i < load; i++)); do
  bash -c 'while :; do :; done' &
  busy+=($!)
done
echo "stress: $load busy processes on $(nproc) processors, $rounds rounds of make test"

mkdir -p build
failed=0
for ((round = 1; round <= rounds; round++)); do
  log=build/stress-$round.log
  start=$SECONDS
  status=0
  make test >"$log" 2>&1 || status=$?
  elapsed=$((SECONDS - start))
  read -r load1 _ </proc/loadavg
  if ((status == 0)); then
    echo "stress: round $round: green in ${elapsed}s (load average $load1)"
  else
    echo "stress: round $round: FAILED (status $status) after ${elapsed}s (load average $load1); log $log"
    failed=1
  fi
done
exit "$failed"
