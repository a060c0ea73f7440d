#!/usr/bin/env bash
# Writes N realistic walls to FILE in pawedge's input-file format: one
# separator line and one problem line per wall, in the input columns (XA
# YA YC XG YG: 7 columns each; GAMMA 5; PHI 7; BETA 7; WSC 6), then END.
# The same N gives the same file.
#
#   bench/generate-walls.sh N FILE
set -euo pipefail
awk -v n="$1" 'BEGIN {
  srand(20081006);
  for (i = 1; i <= n; i++) {
    yc = 10 + 20 * rand();            # wall height, ft
    beta = 33.69 * rand();            # slope, up to 1.5:1
    xg = 30 * rand();                 # end of the slope, ft
    yg = yc + xg * sin(beta / 57.29578) / cos(beta / 57.29578);
    xa = 2 + 6 * rand(); ya = yc - 2 * rand();
    gamma = 0.110 + 0.020 * rand();
    phi = 26 + 14 * rand();
    wsc = 0.5 * rand();
    printf "WALL %d\n", i;
    printf "%7.2f%7.2f%7.2f%7.2f%7.2f%5.3f%7.3f%7.3f%6.3f\n", xa, ya, yc, xg, yg, gamma, phi, beta, wsc;
  }
  print "END";
}' > "$2"
