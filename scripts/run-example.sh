#!/usr/bin/env bash
# Runs pawedge on the shipped example: the answers to its two questions
# come from a pipe, the console goes to the terminal, and the report is
# printed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
report=build/walls.rpt
rm -f "$report"
printf '%s\n' examples/walls.dat "$report" | build/pawedge
status=$?
echo
echo "---- report file $report ----"
tr -d '\r' < "$report"
exit "$status"
