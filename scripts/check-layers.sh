#!/usr/bin/env bash
# Checks the folders' layers in the sources themselves:
#  - a folder includes only folders below it in LAYERS, and of those only
#    the ones it lists, so the graph of folders has no cycle;
#  - status/, text/ and method/ include no other folder; platform/,
#    condition/ and engine/ only status/; tabular/ only text/; options/
#    only platform/, status/ and text/;
#  - no source outside platform/ uses the operating system's interfaces:
#    its headers, or raw calls such as ::open.
# Tests, test drivers, benchmarks and fuzz targets are test code and are
# not checked. Prints one line per fault and exits 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

# Bottom first; each folder with the folders it may include.
LAYERS=(
  "status:"
  "platform:status"
  "text:"
  "tabular:text"
  "options:platform status text"
  "condition:status"
  "method:"
  "engine:status"
  "report:method"
  "input:method condition platform status"
  "wallfile:engine platform status"
  "review:method engine input status tabular wallfile"
  "diag:condition platform text"
  "run:method condition diag input platform report status"
  "check:method engine condition input options platform review status tabular text"
  "solve:engine options platform review status tabular text wallfile"
  "draw:method engine condition input options platform review status text wallfile"
)
SYSTEM_HEADER='^#include <((unistd|fcntl|signal|pthread|poll|dlfcn|unwind|dwarf|dirent)\.h|(sys|elfutils|linux)/)'
SYSTEM_CALL='(^|[^A-Za-z_.>])::(open|close|read|write|stat|fstat|lstat|lseek|ftruncate|poll|pause|_exit|raise|kill|signal|sigaction|sigwait)\('

# The faults of one production source of folder, which may include allowed.
check_file() {
  local file=$1 folder=$2 allowed=$3 included
  for included in $(sed -n 's|^#include "\([a-z_]*\)/.*|\1|p' "$file" | sort -u); do
    [[ "$included" == "$folder" || " $allowed " == *" $included "* ]] ||
      echo "$file includes $included/"
  done
  [[ "$folder" == platform ]] && return
  grep -nE "$SYSTEM_HEADER|$SYSTEM_CALL" "$file" |
    sed "s|^|$file: the system's interface outside platform/: line |" || true
}

faults=$(
  below=""
  for entry in "${LAYERS[@]}"; do
    folder=${entry%%:*}
    allowed=${entry#*:}
    for dep in $allowed; do
      [[ " $below " == *" $dep "* ]] || echo "$folder may include $dep, which is not below it"
    done
    find "$folder" -maxdepth 1 -type f \( -name '*.cc' -o -name '*.h' \) \
        ! -name '*_test.cc' ! -name '*_driver.cc' ! -name '*_bench.cc' | sort |
      while IFS= read -r file; do check_file "$file" "$folder" "$allowed"; done
    below="$below $folder"
  done
)

if [[ -n "$faults" ]]; then
  sed 's/^/layers: /' <<<"$faults"
  exit 1
fi
echo "layers: ${#LAYERS[@]} folders, each including only the folders below it that it may"
