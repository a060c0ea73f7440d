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

# N walls of every kind of term: slopes and benches, cohesion and cracks,
# water, strips and line loads, seismic coefficients. The same N gives
# the same file.
awk -v n="$n" 'BEGIN {
  srand(20261215);
  print "units = \"m-kN\"";
  for (i = 1; i <= n; i++) {
    h = 4 + 6 * rand();
    x1 = 1 + 4 * rand(); y1 = h + x1 * 0.5 * rand();
    x2 = x1 + 2 + 6 * rand();
    printf "\n[[wall]]\ntitle = \"WALL %d\"\nheight = %.3f\n", i, h;
    printf "ground = [[%.3f, %.3f], [%.3f, %.3f]]\n", x1, y1, x2, y1 + 0.3 * rand();
    printf "gamma = %.2f\nphi = %.2f\ndelta = %.2f\n", 17 + 3 * rand(), 26 + 12 * rand(), 10 * rand();
    if (rand() < 0.3) printf "cohesion = %.2f\n", 10 * rand();
    if (rand() < 0.5) printf "kh = %.3f\n", 0.2 * rand();
    printf "[[wall.strip]]\nfrom = %.3f\nto = inf\nq = %.2f\n", x2, 20 * rand();
    printf "[[wall.line]]\nx = %.3f\nq = %.2f\n", 1 + 5 * rand(), 60 * rand();
    if (rand() < 0.5) printf "[wall.water]\nlevel = %.3f\ngamma_sat = 20.0\ngamma_w = 9.81\n", h * 0.6 * rand();
  }
}' > "$work/walls.toml"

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
