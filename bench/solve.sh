#!/usr/bin/env bash
# Times pawedge-solve on N generated walls (default 1000) written to CSV,
# and prints the wall time and the peak memory (maximum resident set).
# The memory should stay flat from 10 to 100,000 walls: the walls are read,
# solved and written one at a time.
#
#   bench/solve.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-1000}
solve=$PWD/build/solve/pawedge-solve
[[ -x $solve ]] || { echo "$solve is missing: run make build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash bench/generate-solve-walls.sh "$n" > "$work/walls.toml"

status=0
/usr/bin/time -f '%e %M' -o "$work/time.txt" \
  "$solve" --format csv -o "$work/walls.csv" "$work/walls.toml" 2> "$work/err.txt" || status=$?
(( status != 2 )) || { cat "$work/err.txt" >&2; echo "pawedge-solve failed" >&2; exit 1; }
read -r seconds kilobytes < <(tail -n 1 "$work/time.txt")
rows=$(($(wc -l < "$work/walls.csv") - 1))
awk -v n="$n" -v rows="$rows" -v s="$seconds" -v kb="$kilobytes" 'BEGIN {
  printf "walls:       %d (CSV rows: %d)\n", n, rows;
  printf "time:        %.2f s (%.3f ms a wall)\n", s, (n > 0 ? 1000 * s / n : 0);
  printf "peak memory: %.1f MiB\n", kb / 1024;
}'
