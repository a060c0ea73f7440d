#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those not yet installed.
# Runs before CMake on every `make`; on a machine that has everything it only
# asks dpkg and returns.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev      # libFuzzer target
  libdw-dev                     # traceback: libdw's headers; libdw1 is loaded when one is written
  libcairo2-dev                 # pawedge-draw
  nlohmann-json3-dev            # pawedge-check and pawedge-solve: JSON output
  libtomlplusplus-dev           # pawedge-solve: its TOML input (used header-only)
  libutf8proc-dev               # text/: grapheme clusters and the columns a terminal gives them
  fonts-dejavu-core             # pawedge-draw: a font for the text of PNG and PDF drawings
  util-linux                    # setpriv, used by the permission tests
  time                          # /usr/bin/time for bench/batch.sh
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
