#!/usr/bin/env bash
# Sets up, builds and starts Kemo.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEMO_TESTS=OFF -DKEMO_BENCH=OFF >/dev/null
cmake --build "$root/build/release" -j"$(nproc)"
bash "$root/tools/install_voices.sh" "$root/build/release" "${XDG_DATA_HOME:-$HOME/.local/share}/kemo"
cd "$root/build/release"
if [ -x ./app/kemo ]; then exec ./app/kemo; else exec ./tools/layer_demo; fi
