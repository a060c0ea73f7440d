#!/usr/bin/env bash
# Builds the problem-line fuzzer with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, and runs it for SECONDS seconds
# (default 60). Exits 0 when nothing was found, non-zero on a crash, a leak,
# a hang or a failed build; the fuzzer's log is shown only then.
#
#   bash scripts/fuzz.sh 60
#
# A crash leaves its input in build-fuzz/crash-*; replay it with
#   build-fuzz/problem_line_fuzzer build-fuzz/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds < 1)); then
  echo "usage: bash scripts/fuzz.sh SECONDS" >&2
  exit 2
fi

cxx=${FUZZ_CXX:-}
if [[ -z "$cxx" ]]; then
  for candidate in clang++-14 clang++; do
    if command -v "$candidate" >/dev/null; then cxx=$candidate; break; fi
  done
fi
if [[ -z "$cxx" ]]; then
  echo "fuzz: clang++ not found (scripts/setup.sh installs clang)" >&2
  exit 1
fi

out=build-fuzz
mkdir -p "$out/corpus"
binary=$out/problem_line_fuzzer

# The same floating-point rules as the main build.
"$cxx" -std=c++20 -O1 -g -Wall -Wextra -ffp-contract=off -fno-fast-math \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -fno-omit-frame-pointer -I . \
  fuzz/problem_line_fuzzer.cc \
  input/numeric_field.cc input/problem_line.cc input/readers.cc \
  input/string_line_source.cc diag/condition.cc \
  -o "$binary"

log=$out/fuzz.log
# The corpus grows in build-fuzz/corpus; the seeds are read, never written.
if "$binary" "$out/corpus" fuzz/seeds \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -artifact_prefix="$out/" -print_final_stats=1 \
    >"$log" 2>&1; then
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  echo "fuzz: no crash in ${seconds}s (${runs:-?} inputs)"
else
  status=$?
  tail -n 60 "$log" >&2
  echo "fuzz: FAILED with status $status; full log in $log" >&2
  exit "$status"
fi
