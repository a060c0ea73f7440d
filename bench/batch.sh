#!/usr/bin/env bash
# Times a batch run: generates N realistic walls (default 100000) in a
# temporary directory, runs build/pawedge (or $PAWEDGE) on them with the
# report on disk and the console to /dev/null, and prints problems per
# second, user and system CPU, and peak resident memory. Also runs 10
# problems for the memory baseline, and the write floor: the same report
# and console records written again with one write(2) each
# (build/bench/write_floor), against which the run's wall time is given. The temporary directory (the report is
# ~175 MB at 100000) is removed afterwards.
#
#   bench/batch.sh [N]
#   PAWEDGE=path/to/pawedge bench/batch.sh [N]   times another build
set -euo pipefail
bin=${PAWEDGE:+$(realpath -m "$PAWEDGE")}  # relative to where the script is run
cd "$(dirname "$0")/.."
n=${1:-100000}
bin=${bin:-$PWD/build/pawedge}
[[ -x $bin ]] || { echo "$bin is missing: run make build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

generate() { bash bench/generate-walls.sh "$@"; }

run() {  # run COUNT: prints the /usr/bin/time -v figures we use
  generate "$1" "$work/walls.dat"
  rm -f "$work/walls.rpt"
  (cd "$work" && printf 'walls.dat\nwalls.rpt\n' |
     /usr/bin/time -v "$bin" > /dev/null 2> time.txt) || { cat "$work/time.txt" >&2; exit 1; }
  user=$(awk -F': ' '/User time/ {print $2}' "$work/time.txt")
  sys=$(awk -F': ' '/System time/ {print $2}' "$work/time.txt")
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$work/time.txt")
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
  bytes=$(stat -c %s "$work/walls.rpt")
}

run 10
base_rss=$rss
run "$n"
floor_bin=$PWD/build/bench/write_floor
floor=0
if [[ -x $floor_bin ]]; then
  /usr/bin/time -f '%e' -o "$work/floor.txt" "$floor_bin" "$work/walls.rpt" "$work/floor.rpt" /dev/null
  floor=$(cat "$work/floor.txt")
fi
awk -v floor="$floor" -v n="$n" -v user="$user" -v sys="$sys" -v wall="$wall" -v rss="$rss" -v base="$base_rss" -v bytes="$bytes" 'BEGIN {
  split(wall, p, ":"); secs = (length(p) == 3) ? p[1] * 3600 + p[2] * 60 + p[3] : p[1] * 60 + p[2];
  printf "problems:            %d\n", n;
  printf "report size:         %.1f MB\n", bytes / 1e6;
  printf "wall time:           %.2f s (%.0f problems/s)\n", secs, (secs > 0 ? n / secs : 0);
  printf "user CPU:            %.2f s (%.2f us/problem)\n", user, user * 1e6 / n;
  printf "system CPU:          %.2f s (%.2f us/problem)\n", sys, sys * 1e6 / n;
  printf "peak RSS:            %d KiB (10 problems: %d KiB, difference %d KiB)\n", rss, base, rss - base;
  if (floor > 0) printf "write floor:         %.2f s (the run takes %.2f times the floor)\n", floor, secs / floor;
}'
