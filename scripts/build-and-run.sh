#!/usr/bin/env bash
# One command from a fresh Debian machine: install what is missing, build everything, install
# both .clap files into ~/.clap and render a generated test vocal through CT KAVO.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCT_WERROR="${CT_WERROR:-OFF}"
ninja -C "$build"
cmake --install "$build"
host=$build/tools/clap-host/clap-host
out=$build/out
mkdir -p "$out"
"$host" gen-vocal "$out/test-vocal.wav" --seconds 6 --rate 48000 >/dev/null
"$host" render "$HOME/.clap/CT KAVO.clap" "$out/test-vocal.wav" "$out/test-vocal-ctkavo.wav" --rate 48000 --block 512 >/dev/null
echo "$out/test-vocal-ctkavo.wav"
