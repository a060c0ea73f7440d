#!/usr/bin/env bash
# Prints a pawedge-solve file of N generated walls (default 1000) on
# standard output, for bench/solve.sh and bench/draw.sh.
#
#   bench/generate-solve-walls.sh [N]
set -euo pipefail
n=${1:-1000}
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
}'
