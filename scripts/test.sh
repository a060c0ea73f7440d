#!/usr/bin/env bash
# Every test of the project, as `make test` runs it, in a few lines:
#  1. the layer check;
#  2. two builds, RelWithDebInfo in build/ and ASan+UBSan in build-asan/,
#     each a line, their output kept in DIR/build.log and shown (its tail)
#     only when the build fails;
#  3. every test in each build, with CTest: each suite's summary, and every
#     failing test's output in full (the whole run is in DIR/test.log);
#  4. when all tests pass, a short run of the fuzz targets (scripts/fuzz.sh).
# Exits non-zero on the first failed step; both test suites run even when
# the first one fails. JOBS sets the parallel jobs (default: processors).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

bash scripts/check-layers.sh

# build DIR WHAT CMAKE_ARGS...: configures and builds DIR quietly.
build() {
  local dir=$1 what=$2
  shift 2
  echo "Building $what in $dir/ (log: $dir/build.log)"
  mkdir -p "$dir"
  if ! { cmake -S . -B "$dir" "$@" && cmake --build "$dir" -j "$jobs"; } \
       >"$dir/build.log" 2>&1; then
    tail -n 80 "$dir/build.log"
    echo "The build in $dir/ failed; its whole log is $dir/build.log" >&2
    exit 1
  fi
}

# run_suite DIR WHAT: runs DIR's tests; prints the summary and the failures.
run_suite() {
  local dir=$1 what=$2 status=0
  echo "Testing $what (log: $dir/test.log)"
  (cd "$dir" && ctest --output-on-failure -j "$jobs") >"$dir/test.log" 2>&1 || status=$?
  # Everything but the lines of tests that started or passed: the failures
  # with their output, and the summary.
  grep -vE '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$|^Test project |^$' \
    "$dir/test.log" | sed 's/^/  /' || true
  return "$status"
}

build build "the plain build (RelWithDebInfo)" -DCMAKE_BUILD_TYPE=RelWithDebInfo
build build-asan "the sanitizer build (ASan+UBSan)" -DCMAKE_BUILD_TYPE=Debug -DPAWEDGE_SANITIZE=ON

failed=0
run_suite build "the plain build" || failed=1
run_suite build-asan "the sanitizer build" || failed=1
if ((failed)); then
  echo "Tests FAILED; the fuzz run is skipped" >&2
  exit 1
fi
bash scripts/fuzz.sh 60
