#!/usr/bin/env bash
# Times pawedge-draw on N generated walls (default 1000) and prints the
# time per sheet and the peak memory (maximum resident set), for
# pawedge-solve's walls (KIND=toml, the default) or pawedge's problems
# (KIND=dat), drawn as FORMAT (svg by default, png or pdf). The memory
# should stay flat from 10 to 10,000 walls: a file is read, solved, drawn
# and written a wall at a time.
#
#   [KIND=toml|dat] [FORMAT=svg|png|pdf] bench/draw.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-1000}
kind=${KIND:-toml}
format=${FORMAT:-svg}
draw=${DRAW:-$PWD/build/draw/pawedge-draw}
[[ -x $draw ]] || { echo "$draw is missing: run make build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/out"

if [[ $kind == toml ]]; then
  bash bench/generate-solve-walls.sh "$n" > "$work/walls.toml"
else
  bash bench/generate-walls.sh "$n" "$work/walls.dat"
fi
/usr/bin/time -f '%e %M' -o "$work/time.txt" \
  "$draw" --format "$format" -o "$work/out" "$work/walls.$kind" ||
  { echo "pawedge-draw failed" >&2; exit 1; }
read -r seconds kilobytes < <(tail -n 1 "$work/time.txt")
sheets=$(find "$work/out" -name "walls-*.$format" | wc -l)
awk -v n="$n" -v sheets="$sheets" -v s="$seconds" -v kb="$kilobytes" -v kind="$kind" \
    -v format="$format" 'BEGIN {
  printf "walls:       %d (%s), sheets written: %d (%s)\n", n, kind, sheets, format;
  printf "time:        %.2f s (%.2f ms a sheet)\n", s, (n > 0 ? 1000 * s / n : 0);
  printf "peak memory: %.1f MiB\n", kb / 1024;
}'
