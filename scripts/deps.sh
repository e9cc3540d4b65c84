#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the editor screenshots need.
# Safe to run again: apt skips what is already there. With --fuzz it also installs what the
# fuzzing build needs (Debian's clang 16 and its sanitizer and libFuzzer runtime; see fuzz/).
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libutf8proc-dev libicu-dev
  dpf-source libimgui-dev libstb-dev fonts-dejavu-core
  libx11-dev libxext-dev libxtst-dev libxcursor-dev libxrandr-dev libgl-dev libegl-dev libgl1-mesa-dri mesa-utils
  xvfb xauth zam-plugins valgrind clang-format libdbus-1-dev dbus-daemon
)
if [[ ${1:-} == --fuzz ]]; then
  pkgs+=(clang-16 libclang-rt-16-dev)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
