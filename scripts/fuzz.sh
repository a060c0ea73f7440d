#!/usr/bin/env bash
# Configures and builds the libFuzzer targets of fuzz/ with CMake in
# build-fuzz/ (PAWEDGE_FUZZ=ON: clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer), then runs the targets for SECONDS in all
# (default 60), one after the other, each for a third of SECONDS:
#   problem_line_fuzzer  the problem-line readers on arbitrary text
#   problem_fuzzer       one whole problem from nine raw doubles
#   solve_fuzzer         pawedge-solve's TOML reader and engine on arbitrary
#                        bytes, each finite maximum checked against its
#                        force polygon
# Prints one line per target with its run count. Exits 0 when nothing was
# found, non-zero on a crash, a leak, a timeout or a failed build; the tail
# of the build log or of the target's log is shown only then.
#
#   bash scripts/fuzz.sh 60
#
# Logs: build-fuzz/build.log, build-fuzz/TARGET.log. Each target's corpus
# grows in build-fuzz/corpus-TARGET; its seeds (fuzz/seeds,
# fuzz/problem_seeds, fuzz/solve_seeds) are read, never written. A crash leaves its input in
# build-fuzz/TARGET-crash-* (leak-*, timeout-* likewise); replay it with
#   build-fuzz/TARGET build-fuzz/TARGET-crash-...
# e.g. build-fuzz/problem_fuzzer build-fuzz/problem_fuzzer-crash-1234abcd.
# To fuzz one target longer by hand, after a run of this script:
#   build-fuzz/problem_fuzzer build-fuzz/corpus-problem_fuzzer fuzz/problem_seeds \
#     -max_len=72 -max_total_time=600 -print_final_stats=1
# FUZZ_CC and FUZZ_CXX choose the compilers (default clang-14/clang++-14, or
# clang/clang++). The compiler of an existing build-fuzz/ stays; remove the
# directory to change it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds < 1)); then
  echo "usage: bash scripts/fuzz.sh SECONDS" >&2
  exit 2
fi

cc=${FUZZ_CC:-}
cxx=${FUZZ_CXX:-}
if [[ -z "$cxx" ]]; then
  for version in -14 ""; do
    if command -v "clang++$version" >/dev/null; then
      cxx=clang++$version
      [[ -n "$cc" ]] || cc=clang$version
      break
    fi
  done
fi
if [[ -z "$cxx" ]]; then
  echo "fuzz: clang++ not found (scripts/setup.sh installs clang)" >&2
  exit 1
fi
[[ -n "$cc" ]] || cc=clang

out=build-fuzz
mkdir -p "$out"
build_log=$out/build.log
if ! { CC=$cc CXX=$cxx cmake -S . -B "$out" -DPAWEDGE_FUZZ=ON \
         -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$out" -j "$(nproc)"; } >"$build_log" 2>&1; then
  tail -n 40 "$build_log" >&2
  echo "fuzz: build FAILED; full log in $build_log" >&2
  exit 1
fi

# run_target NAME SECONDS SEEDS MAX_LEN: runs one target; prints its line.
run_target() {
  local name=$1 time=$2 seeds=$3 max_len=$4
  local log=$out/$name.log corpus=$out/corpus-$name
  mkdir -p "$corpus"
  local status=0
  "$out/$name" "$corpus" "$seeds" \
    -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$max_len" -artifact_prefix="$out/$name-" -print_final_stats=1 \
    >"$log" 2>&1 || status=$?
  if ((status == 0)); then
    local runs cov
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(grep -o 'DONE *cov: [0-9]* ft: [0-9]*' "$log" | tail -1 | sed 's/DONE *//') || true
    echo "fuzz: $name: no crash in ${time}s (${runs:-?} inputs${cov:+, $cov})"
    return 0
  fi
  tail -n 60 "$log" >&2
  echo "fuzz: $name FAILED with status $status; full log in $log" >&2
  return "$status"
}

third=$((seconds / 3 > 0 ? seconds / 3 : 1))
first=$((seconds - 2 * third > 0 ? seconds - 2 * third : 1))
second=$third
# Both targets run even when the first fails; the first failure's status is
# the exit status.
failed=0
status=0
run_target problem_line_fuzzer "$first" fuzz/seeds 4096 || status=$?
((failed)) || failed=$status
status=0
run_target problem_fuzzer "$second" fuzz/problem_seeds 72 || status=$?
((failed)) || failed=$status
status=0
run_target solve_fuzzer "$third" fuzz/solve_seeds 4096 || status=$?
((failed)) || failed=$status
exit "$failed"
