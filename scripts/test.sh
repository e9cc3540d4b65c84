#!/usr/bin/env bash
# Runs every test of the default set (long runs and benchmarks have their own labels:
# `ctest --test-dir build -L long`, `ctest --test-dir build -L bench`).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCT_WERROR="${CT_WERROR:-OFF}"
ninja -C "$build"
jobs=$(nproc)
ctest --test-dir "$build" -LE 'bench|long' --output-on-failure -j "$jobs" --timeout 600
