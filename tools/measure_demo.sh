#!/usr/bin/env bash
# Measures the layer demo in a real window on a private virtual X display: start to the
# first painted frame, resident memory and threads after 2 s, processor time over 10 s of
# idling. Then the time of one full present of a frame-sized window (bench_present_bench).
# Uses an optimised build in build/release (made here if missing).
#   bash tools/measure_demo.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j6 --target layer_demo measure_demo bench_present_bench >/dev/null

# Xvfb picks a free display number itself and writes it to the given descriptor.
numberFile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$numberFile" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$numberFile"' EXIT
for _ in $(seq 100); do [ -s "$numberFile" ] && break; sleep 0.05; done
[ -s "$numberFile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$numberFile")"
unset KEMO_BACKEND

# The demo's frame is placed at (120, 10), 550 x 550; its view's client area starts 5 + 24
# pixels further in (frame border, caption, client edge) and its board 20 pixels below
# that. The point watched, (655, 134), lies on the board near the frame's right edge, so
# it turns board-coloured (0x408000 in the program's order, 0x008040 on the screen) only
# when the frame shows where it was placed.
"$build/tools/measure_demo" "$build/tools/layer_demo" 655 134 008040
"$build/bench/bench_present_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
