#!/usr/bin/env bash
# Sets up, builds and starts Kemo. The game runs in a per-user data folder
# ($XDG_DATA_HOME/kemo, by default ~/.local/share/kemo), where it keeps settings.dat and
# finds its documents and voices, so a person's settings survive a rebuild.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh"
build="$root/build/release"
log="$build/build.log"
mkdir -p "$build"
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEMO_TESTS=OFF -DKEMO_BENCH=OFF &&
       cmake --build "$build" -j"$(nproc)"; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "kemo: the build failed (the whole log is in $log)" >&2
  exit 1
fi
data="${XDG_DATA_HOME:-$HOME/.local/share}/kemo"
bash "$root/tools/install_data.sh" "$data"
bash "$root/tools/install_voices.sh" "$build" "$data"
cd "$data"
exec "$build/app/kemo"
