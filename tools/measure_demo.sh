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

source "$root/tools/private_display.sh"
startPrivateDisplay

# The demo's frame is placed at (120, 10), 550 x 550; its view's client area starts 5 + 24
# pixels further in (frame border, caption, client edge) and its board 20 pixels below
# that. The point watched, (655, 134), lies on the board near the frame's right edge, so
# it turns board-coloured (0x408000 in the program's order, 0x008040 on the screen) only
# when the frame shows where it was placed.
"$build/tools/measure_demo" "$build/tools/layer_demo" 655 134 008040
"$build/bench/bench_present_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
