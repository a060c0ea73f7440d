#!/usr/bin/env bash
# Sends a control signal to build/pawedge (or $PAWEDGE) 0, 1, 2 and 5 ms
# (or the DELAYS given, in ms, fractions allowed) after it is started, N
# times each (default 100), and counts how the runs
# end: with the signal's documented status and diagnostic line (control-C
# 130, control-BREAK 1, hang-up 2), killed by the signal under its default
# action (no diagnostic), or otherwise. The program waits at its first
# question (standard input is a pipe that stays open and empty), so only
# the start-up decides. A small C runner starts each run with posix_spawn,
# which returns once the program is executing, and sends the signal at the
# given time after that.
#
# Last it times how long after posix_spawn returns the first code of a C
# program that does nothing runs (its .preinit_array entry, where pawedge
# blocks the signals), linked dynamically as pawedge is, and linked
# statically, without the dynamic loader: the median and the 99th
# percentile of N runs each. Before its first code no program can take a
# signal, so these times are the part of the window that no build of
# pawedge closes.
#
#   bench/signal-at-start.sh [N]
#   PAWEDGE=path/to/pawedge bench/signal-at-start.sh [N]   another build
#   DELAYS="0.25 0.5 0.75" bench/signal-at-start.sh [N]     other delays
set -euo pipefail
bin=${PAWEDGE:+$(realpath -m "$PAWEDGE")}
cd "$(dirname "$0")/.."
n=${1:-100}
delays=${DELAYS:-0 1 2 5}
bin=${bin:-$PWD/build/pawedge}
[[ -x $bin ]] || { echo "$bin is missing: run make build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/early.c" <<'EOF'
#define _GNU_SOURCE
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
extern char** environ;

/* early PROGRAM SIGNAL DELAY_MS N EXPECTED_STATUS EXPECTED_LINE */
int main(int argc, char** argv) {
  const int sig = atoi(argv[2]);
  const long delayNs = (long)(atof(argv[3]) * 1e6);
  const int n = atoi(argv[4]);
  const int expected = atoi(argv[5]);
  const char* line = argv[6];
  int documented = 0, killed = 0, other = 0;
  for (int i = 0; i < n; ++i) {
    int in[2], err[2];
    if (pipe(in) != 0 || pipe(err) != 0) return 2;
    posix_spawn_file_actions_t a;
    posix_spawn_file_actions_init(&a);
    posix_spawn_file_actions_adddup2(&a, in[0], 0);
    posix_spawn_file_actions_addopen(&a, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&a, err[1], 2);
    posix_spawn_file_actions_addclose(&a, in[1]);
    posix_spawn_file_actions_addclose(&a, err[0]);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char* args[] = {argv[1], NULL};
    struct timespec at;
    pid_t pid;
    if (posix_spawn(&pid, argv[1], &a, &attr, args, environ) != 0) return 2;
    clock_gettime(CLOCK_MONOTONIC, &at);
    close(in[0]);
    close(err[1]);
    at.tv_nsec += delayNs;
    at.tv_sec += at.tv_nsec / 1000000000L;
    at.tv_nsec %= 1000000000L;
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, NULL);
    kill(pid, sig);
    /* Standard error to its end; a run that has not ended after 10 s
       (the signal lost) gets the end of its input. */
    char text[4096];
    size_t length = 0;
    struct pollfd p = {err[0], POLLIN, 0};
    for (;;) {
      if (poll(&p, 1, 10000) == 0 && in[1] >= 0) {
        close(in[1]);
        in[1] = -1;
        continue;
      }
      const ssize_t r = read(err[0], text + length, sizeof text - 1 - length);
      if (r <= 0) break;
      length += r;
    }
    text[length] = '\0';
    int status;
    waitpid(pid, &status, 0);
    if (in[1] >= 0) close(in[1]);
    close(err[0]);
    posix_spawn_file_actions_destroy(&a);
    posix_spawnattr_destroy(&attr);
    if (WIFEXITED(status) && WEXITSTATUS(status) == expected && strcmp(text, line) == 0) {
      ++documented;
    } else if (WIFSIGNALED(status) && WTERMSIG(status) == sig && length == 0) {
      ++killed;
    } else {
      ++other;
    }
  }
  printf("%s %3s ms: %3d documented status, %3d killed by the signal, %3d other\n",
         strsignal(sig), argv[3], documented, killed, other);
  return 0;
}
EOF
cc -O2 -o "$work/early" "$work/early.c"

echo "pawedge: $bin, $n runs each"
cd "$work"
for delay in $delays; do
  ./early "$bin" 2 "$delay" "$n" 130 \
    "runmsg: error (200): program aborting due to control-C event"$'\n'
done
for delay in $delays; do
  ./early "$bin" 1 "$delay" "$n" 2 \
    "runmsg: error (200): program aborting due to window-CLOSE event"$'\n'
done

# The first code of a program that does nothing: it writes the monotonic
# clock on descriptor 9 and waits to be killed.
cat > "$work/first.c" <<'EOF'
#include <time.h>
#include <unistd.h>
static void first(int argc, char** argv, char** envp) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (write(9, &now, sizeof now) != sizeof now) _exit(2);
}
__attribute__((section(".preinit_array"), used)) static void (*const atFirst)(int, char**,
                                                                              char**) = first;
int main(void) {
  pause();
  return 0;
}
EOF
cat > "$work/first_code.c" <<'EOF'
#define _GNU_SOURCE
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
extern char** environ;

static int byValue(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return x < y ? -1 : x > y;
}

/* first_code PROGRAM N LABEL: ms from posix_spawn's return to its first code */
int main(int argc, char** argv) {
  const int n = atoi(argv[2]);
  double* ms = malloc(sizeof(double) * n);
  for (int i = 0; i < n; ++i) {
    int stamp[2];
    if (pipe(stamp) != 0) return 2;
    posix_spawn_file_actions_t a;
    posix_spawn_file_actions_init(&a);
    posix_spawn_file_actions_adddup2(&a, stamp[1], 9);
    posix_spawn_file_actions_addclose(&a, stamp[0]);
    char* args[] = {argv[1], NULL};
    struct timespec spawned, first;
    pid_t pid;
    if (posix_spawn(&pid, argv[1], &a, NULL, args, environ) != 0) return 2;
    clock_gettime(CLOCK_MONOTONIC, &spawned);
    close(stamp[1]);
    if (read(stamp[0], &first, sizeof first) != sizeof first) return 2;
    close(stamp[0]);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    posix_spawn_file_actions_destroy(&a);
    ms[i] = (first.tv_sec - spawned.tv_sec) * 1e3 + (first.tv_nsec - spawned.tv_nsec) / 1e6;
  }
  qsort(ms, n, sizeof(double), byValue);
  printf("%s: median %.1f ms, 99th percentile %.1f ms\n", argv[3], ms[n / 2], ms[n * 99 / 100]);
  return 0;
}
EOF
cc -O2 -o first_code first_code.c
cc -O2 -o first_dynamic first.c
echo "first code of a C program that does nothing, after posix_spawn returns ($n runs each):"
./first_code ./first_dynamic "$n" "  linked dynamically"
if cc -O2 -static -o first_static first.c 2>/dev/null; then
  ./first_code ./first_static "$n" "  linked statically "
else
  echo "  linked statically: no static C library here"
fi
