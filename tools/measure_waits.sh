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

# Xvfb picks a free display number itself and writes it to the given descriptor.
numberFile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$numberFile" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$numberFile"' EXIT
for _ in $(seq 100); do [ -s "$numberFile" ] && break; sleep 0.05; done
[ -s "$numberFile" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$numberFile")"
unset KEMO_BACKEND
"$build/bench/bench_waiting_cpu_bench" --benchmark_counters_tabular=false
