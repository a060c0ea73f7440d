#!/usr/bin/env bash
# Kills pawedge-check and pawedge-draw at random times while they write a
# large output, and counts what is left under the outputs' final names:
# the earlier file (every output name holds one before each run), the
# whole new output, or anything else (a torn file); and files left beside
# them (a temporary file). Two kinds of random time, RUNS runs each
# (default 200) per tool, SIGINT and SIGTERM in turn:
#   anytime   uniform over the whole run (0 to 1.1 times a full run);
#   in-write  uniform over 0..WRITE_MS milliseconds after the first change
#             in the tool's directory (its output being created or written).
# pawedge-check writes the text output of N_CHECK walls (default 30000) to
# -o out.txt; pawedge-draw draws N_DRAW walls (default 40) as SVG, and
# N_PNG walls (default 8) as PNG.
#
#   bench/signal-races.sh [RUNS]
#   CHECK=path DRAW=path bench/signal-races.sh [RUNS]   other builds
set -euo pipefail
check=${CHECK:+$(realpath -m "$CHECK")}
draw=${DRAW:+$(realpath -m "$DRAW")}
cd "$(dirname "$0")/.."
runs=${1:-200}
n_check=${N_CHECK:-30000}
n_draw=${N_DRAW:-40}
n_png=${N_PNG:-8}
write_ms=${WRITE_MS:-25}
check=${check:-$PWD/build/check/pawedge-check}
draw=${draw:-$PWD/build/draw/pawedge-draw}
for bin in "$check" "$draw"; do
  [[ -x $bin ]] || { echo "$bin is missing: run make build first" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The runner: starts the tool in DIR, sends SIGNAL after a random delay
# (from the start, or from the first change in DIR), and waits for it.
cat > "$work/race.c" <<'EOF'
#define _GNU_SOURCE
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
extern char** environ;

/* race MODE MAX_US SIGNAL SEED DIR PROGRAM ARGS...: prints the delay and
   how the program ended. */
int main(int argc, char** argv) {
  const int fromChange = strcmp(argv[1], "in-write") == 0;
  const long maxUs = atol(argv[2]);
  const int sig = atoi(argv[3]);
  srand48(atol(argv[4]));
  const long delayUs = (long)(drand48() * maxUs);
  if (chdir(argv[5]) != 0) return 2;
  const int watch = inotify_init1(IN_CLOEXEC);
  if (fromChange) inotify_add_watch(watch, ".", IN_CREATE | IN_MODIFY);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  if (posix_spawn(&pid, argv[6], &actions, NULL, argv + 6, environ) != 0) return 2;
  struct timespec at;
  int status = 0, ended = 0;
  if (fromChange) {
    struct pollfd p = {watch, POLLIN, 0};
    while (!ended && poll(&p, 1, 10) == 0) ended = waitpid(pid, &status, WNOHANG) == pid;
  }
  if (!ended) {
    clock_gettime(CLOCK_MONOTONIC, &at);
    at.tv_sec += (at.tv_nsec / 1000 + delayUs) / 1000000;
    at.tv_nsec = ((at.tv_nsec / 1000 + delayUs) % 1000000) * 1000;
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, NULL);
    kill(pid, sig);
    waitpid(pid, &status, 0);
  }
  if (WIFSIGNALED(status)) {
    printf("delay %ld us: signal %d\n", delayUs, WTERMSIG(status));
  } else {
    printf("delay %ld us: exit %d\n", delayUs, WEXITSTATUS(status));
  }
  return 0;
}
EOF
cc -O2 -o "$work/race" "$work/race.c"

# full_run_us DIR PROGRAM ARGS...: the wall time of one whole run, in us.
full_run_us() {
  local dir=$1 start end
  shift
  start=$(date +%s%N)
  (cd "$dir" && "$@" > /dev/null 2>&1) || true
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

# verdict DIR REFERENCE_DIR NAMES...: how many of the names hold their
# earlier file, the whole new output, or anything else (torn), and how many
# files DIR holds beside walls.dat and the names.
verdict() {
  local dir=$1 ref=$2 name earlier=0 complete=0 torn=0
  shift 2
  for name in "$@"; do
    if cmp -s "$dir/$name" "$ref/$name"; then
      complete=$((complete + 1))
    elif cmp -s "$dir/$name" <(echo "earlier $name"); then
      earlier=$((earlier + 1))
    else
      torn=$((torn + 1))
    fi
  done
  echo "$earlier $complete $torn $(($(ls -A "$dir" | wc -l) - 1 - $#))"
}

# race_tool LABEL NAMES PROGRAM ARGS...: RUNS runs of each kind; NAMES is
# the list of the output names, space-separated.
race_tool() {
  local label=$1 names=$2 mode i sig ended e c t x earlier complete torn tornRuns left full_us
  shift 2
  local ref="$work/ref-$label"
  mkdir -p "$ref"
  cp "$work/walls-$label.dat" "$ref/walls.dat"
  full_us=$(full_run_us "$ref" "$@")
  for mode in anytime in-write; do
    earlier=0 complete=0 torn=0 tornRuns=0 left=0 ended=0
    for ((i = 0; i < runs; i++)); do
      local dir="$work/run"
      rm -rf "$dir"
      mkdir "$dir"
      cp "$work/walls-$label.dat" "$dir/walls.dat"
      for name in $names; do echo "earlier $name" > "$dir/$name"; done
      sig=$((i % 2 == 0 ? 2 : 15))
      local max_us=$((full_us * 11 / 10))
      [[ $mode == anytime ]] || max_us=$((write_ms * 1000))
      if "$work/race" "$mode" "$max_us" "$sig" "$i" "$dir" "$@" | grep -q exit; then
        ended=$((ended + 1))
      fi
      read -r e c t x < <(verdict "$dir" "$ref" $names)
      earlier=$((earlier + e)) complete=$((complete + c)) torn=$((torn + t))
      ((t == 0)) || tornRuns=$((tornRuns + 1))
      ((x == 0)) || left=$((left + 1))
    done
    printf '%-9s %-9s %d runs (%d ended before the signal): TORN output in %d runs; files left beside the outputs in %d runs; output names: %d earlier, %d whole new, %d torn\n' \
      "$label" "$mode" "$runs" "$ended" "$tornRuns" "$left" "$earlier" "$complete" "$torn"
  done
}

bash bench/generate-walls.sh "$n_check" "$work/walls-check.dat"
bash bench/generate-walls.sh "$n_draw" "$work/walls-draw-svg.dat"
bash bench/generate-walls.sh "$n_png" "$work/walls-draw-png.dat"
svg_names="" png_names=""
for ((n = 1; n <= n_draw; n++)); do svg_names+="walls-$n.svg "; done
for ((n = 1; n <= n_png; n++)); do png_names+="walls-$n.png "; done

echo "pawedge-check: $check"
echo "pawedge-draw:  $draw"
race_tool check out.txt "$check" -o out.txt walls.dat
race_tool draw-svg "$svg_names" "$draw" walls.dat
race_tool draw-png "$png_names" "$draw" --format png walls.dat
