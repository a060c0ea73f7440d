#!/usr/bin/env bash
# Times start-up: a whole one-problem screen run of build/pawedge (or
# $PAWEDGE) against a hello-world C program, each run N times (default
# 300), and prints the mean wall time per run of each and their ratio.
# A small C runner starts every run with posix_spawn and times it from the
# spawn to the child's end, so that no shell start is counted; the report
# file is removed before each run, outside the timing, so that every run
# asks the same questions. Runs alternate between the two programs, so
# that a change in the machine's load falls on both alike.
#
#   bench/startup.sh [N]
#   PAWEDGE=path/to/pawedge bench/startup.sh [N]   times another build
set -euo pipefail
bin=${PAWEDGE:+$(realpath -m "$PAWEDGE")}  # relative to where the script is run
cd "$(dirname "$0")/.."
n=${1:-300}
bin=${bin:-$PWD/build/pawedge}
[[ -x $bin ]] || { echo "$bin is missing: run make build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Screen mode (a blank answer), one problem line, then the report file.
printf '\n      4     20     22     10     27  120 300000 265650   250\nstartup.rpt\n' \
  > "$work/answers.txt"

cat > "$work/hello.c" <<'EOF'
#include <stdio.h>
int main(void) { puts("hello, world"); return 0; }
EOF

cat > "$work/runner.c" <<'EOF'
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
extern char** environ;

/* Runs `path` with standard input from `input` and output to /dev/null;
   returns the wall time in nanoseconds, or -1 when it did not end with 0. */
static long long timedRun(const char* path, const char* input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {(char*)path, NULL};
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t pid;
  if (posix_spawn(&pid, path, &actions, NULL, argv, environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  clock_gettime(CLOCK_MONOTONIC, &end);
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return (end.tv_sec - start.tv_sec) * 1000000000LL + (end.tv_nsec - start.tv_nsec);
}

int main(int argc, char** argv) {
  const char* program = argv[1];
  const char* hello = argv[2];
  const char* answers = argv[3];
  const int n = atoi(argv[4]);
  long long programTotal = 0, helloTotal = 0;
  for (int i = 0; i < n; ++i) {
    unlink("startup.rpt");
    const long long p = timedRun(program, answers);
    const long long h = timedRun(hello, "/dev/null");
    if (p < 0 || h < 0) {
      fprintf(stderr, "run %d failed\n", i);
      return 1;
    }
    programTotal += p;
    helloTotal += h;
  }
  const double programMean = programTotal / 1e3 / n, helloMean = helloTotal / 1e3 / n;
  printf("runs:      %d each\n", n);
  printf("pawedge:   %.0f us per run\n", programMean);
  printf("hello:     %.0f us per run\n", helloMean);
  printf("ratio:     %.2f\n", programMean / helloMean);
  return 0;
}
EOF

cc -O2 -o "$work/hello" "$work/hello.c"
cc -O2 -o "$work/runner" "$work/runner.c"
cd "$work"
# A first run of each loads their files into the page cache.
./runner "$bin" "$work/hello" "$work/answers.txt" 5 > /dev/null
./runner "$bin" "$work/hello" "$work/answers.txt" "$n"
