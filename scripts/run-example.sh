#!/usr/bin/env bash
# Runs pawedge on the shipped example as a person would: each answer is
# shown where it would have been typed, right after its question, then one
# line says where the report is and how to draw the walls.
set -euo pipefail
cd "$(dirname "$0")/.."
input=examples/walls.dat
report=build/walls.rpt
rm -f "$report"

coproc PAWEDGE { exec build/pawedge; }
# Copies of the pipes: bash drops PAWEDGE once the program has ended.
exec {from_pawedge}<&"${PAWEDGE[0]}" {to_pawedge}>&"${PAWEDGE[1]}"
pid=$PAWEDGE_PID
# answer TEXT: shows the answer on the terminal and gives it to pawedge.
answer() {
  printf '%s\n' "$1"
  printf '%s\n' "$1" >&"$to_pawedge"
}
while IFS= read -r line <&"$from_pawedge"; do
  line=${line%$'\r'}
  printf '%s\n' "$line"
  case "$line" in
    *"ENTER THE INPUT FILE NAME:"*) answer "$input" ;;
    *"ENTER OUTPUT FILE NAME:"*) answer "$report" ;;
  esac
done
status=0
wait "$pid" || status=$?
if ((status == 0)); then
  echo "The report is in $report; draw the walls with: build/draw/pawedge-draw -o build $input"
fi
exit "$status"
