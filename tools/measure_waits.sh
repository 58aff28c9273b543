#!/usr/bin/env bash
# Measures the processor time the program uses while it waits for the user, in a real
# window on a private virtual X display: 10 s at the idle table, the name greeting, the
# auction panel, the user's card and the height dialog (bench_waiting_cpu_bench).
# Uses an optimised build in build/release (made here if missing).
#   bash tools/measure_waits.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j6 --target bench_waiting_cpu_bench >/dev/null

source "$root/tools/private_display.sh"
startPrivateDisplay
"$build/bench/bench_waiting_cpu_bench" --benchmark_counters_tabular=false
