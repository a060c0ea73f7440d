#!/usr/bin/env bash
# Counts pawedge's own work per problem: runs build/pawedge (or $PAWEDGE)
# under callgrind on 2,000 and on 10 walls of bench/generate-walls.sh, in a
# file run with the report on disk and the console to /dev/null, and prints
# the difference of the two instruction counts divided by 1,990. Start-up
# and the closing of the run fall out of the difference, so the figure is
# what one more problem costs: reading it, the search, the report and
# console lines and their writes (user space only; the kernel's part of a
# system call is not counted). Callgrind counts are the same from run to
# run whatever the machine's load.
#
#   bench/instructions.sh              the figure per problem
#   bench/instructions.sh --profile    also the functions' inclusive counts
#                                      per problem, most first (PROFILE_TOP
#                                      lines, default 40)
#   PAWEDGE=path/to/pawedge bench/instructions.sh   counts another build
set -euo pipefail
bin=${PAWEDGE:+$(realpath -m "$PAWEDGE")}  # relative to where the script is run
cd "$(dirname "$0")/.."
bin=${bin:-$PWD/build/pawedge}
profile=0
[[ ${1:-} == --profile ]] && profile=1
[[ -x $bin ]] || { echo "$bin is missing: run make build first" >&2; exit 1; }
command -v valgrind > /dev/null || { echo "valgrind is missing (apt-get install valgrind)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

large=2000
small=10

# count N: runs N walls under callgrind; leaves $work/callgrind.N and
# prints the total instruction count.
count() {
  bash bench/generate-walls.sh "$1" "$work/walls.dat"
  rm -f "$work/walls.rpt"
  (cd "$work" && printf 'walls.dat\nwalls.rpt\n' |
     valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.$1" \
       "$bin" > /dev/null 2> "$work/valgrind.$1.txt") ||
    { cat "$work/valgrind.$1.txt" >&2; exit 1; }
  awk '/^(summary|totals):/ {print $2; exit}' "$work/callgrind.$1"
}

large_ir=$(count "$large")
small_ir=$(count "$small")
awk -v a="$large_ir" -v b="$small_ir" -v n="$large" -v m="$small" 'BEGIN {
  printf "instructions, %d problems: %d\n", n, a;
  printf "instructions, %d problems:   %d\n", m, b;
  printf "per problem:               %.0f\n", (a - b) / (n - m);
}'

((profile)) || exit 0
# The inclusive count of each function in a run. Callgrind may list a
# function more than once, under the files its inlined code comes from;
# the largest count stands for it.
inclusive() {
  callgrind_annotate --inclusive=yes --auto=no --threshold=100 "$work/callgrind.$1" 2> /dev/null |
    awk 'match($0, /^ *[0-9,]+ +\([ 0-9.%]*\) +/) {
      n = $1; gsub(",", "", n);
      name = substr($0, RLENGTH + 1); sub(/ \[[^]]*\]$/, "", name);
      if (name != "PROGRAM TOTALS") sub(/^[^:]*:/, "", name);
      if (!(name in best) || n + 0 > best[name]) best[name] = n + 0 }
    END { for (name in best) print best[name] "\t" name }'
}
echo
echo "inclusive instructions per problem, by function (at least 50):"
join -t $'\t' -1 2 -2 2 -a 1 -e 0 -o 0,1.1,2.1 \
    <(inclusive "$large" | sort -t $'\t' -k2,2) <(inclusive "$small" | sort -t $'\t' -k2,2) |
  awk -F'\t' -v n="$large" -v m="$small" '{
    d = ($2 - $3) / (n - m); if (d >= 50) printf "%9.0f  %s\n", d, $1 }' |
  sort -rn | head -n "${PROFILE_TOP:-40}"
