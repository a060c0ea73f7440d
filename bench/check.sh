#!/usr/bin/env bash
# Times pawedge-check against pawedge on the same N realistic walls
# (default 100000, from bench/generate-walls.sh): pawedge with its report
# on disk and the console to /dev/null, as bench/batch.sh runs it, then
# pawedge-check writing CSV to a file. Prints both wall times, best of
# RUNS (default 3), and their ratio, and pawedge-check's peak memory
# (maximum resident set) on the N walls and on 10 of them: the rows are
# checked and written one at a time, so the two should stay within 10 %.
#
#   bench/check.sh [N] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-100000}
runs=${2:-3}
pawedge=$PWD/build/pawedge
check=$PWD/build/check/pawedge-check
for bin in "$pawedge" "$check"; do
  [[ -x $bin ]] || { echo "$bin is missing: run make build first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash bench/generate-walls.sh "$n" "$work/walls.dat"

# best COMMAND...: the least wall time of RUNS runs, in seconds.
best() {
  local least="" t
  for ((i = 0; i < runs; i++)); do
    rm -f "$work/walls.rpt" "$work/walls.csv"
    /usr/bin/time -f %e -o "$work/time.txt" "$@" > /dev/null 2>&1
    t=$(tail -n 1 "$work/time.txt")
    [[ -z $least ]] || (( $(awk -v a="$t" -v b="$least" 'BEGIN {print (a < b)}') )) || continue
    least=$t
  done
  echo "$least"
}

cd "$work"
pawedge_s=$(best sh -c "printf 'walls.dat\nwalls.rpt\n' | '$pawedge'")
status=0
"$check" --format csv -o walls.csv walls.dat || status=$?
(( status != 2 )) || { echo "pawedge-check failed" >&2; exit 1; }
check_s=$(best sh -c "'$check' --format csv -o walls.csv walls.dat; [ \$? -ne 2 ]")
rows=$(($(wc -l < walls.csv) - 1))

# peak FILE: pawedge-check's maximum resident set on FILE, in KiB.
peak() {
  /usr/bin/time -f %M -o "$work/memory.txt" "$check" --format csv -o "$work/peak.csv" "$1" \
    > /dev/null 2>&1 || true
  tail -n 1 "$work/memory.txt"
}
bash "$OLDPWD/bench/generate-walls.sh" 10 small.dat
peak_n=$(peak walls.dat)
peak_10=$(peak small.dat)
awk -v n="$n" -v rows="$rows" -v p="$pawedge_s" -v c="$check_s" -v mn="$peak_n" -v m10="$peak_10" 'BEGIN {
  printf "problems:            %d (CSV rows: %d)\n", n, rows;
  printf "pawedge:             %.2f s\n", p;
  printf "pawedge-check (CSV): %.2f s (%.0f problems/s)\n", c, (c > 0 ? n / c : 0);
  printf "ratio check/pawedge: %.2f\n", (p > 0 ? c / p : 0);
  printf "peak memory:         %.1f MiB at %d problems, %.1f MiB at 10 (%+.1f %%)\n",
         mn / 1024, n, m10 / 1024, (m10 > 0 ? 100 * (mn - m10) / m10 : 0);
}'
