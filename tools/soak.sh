#!/usr/bin/env bash
# The long runs of the game against the computer, in an optimised build (build/release):
# 1,000 games in one process checked for steady resources and memory, then the random-
# input soak over many seeds in parallel (10 games a seed). Prints the figures and the
# seeds that failed; a failing seed is repeated with
#   KEMO_SOAK_SEED=<seed> KEMO_SOAK_RUNS=1 build/release/tests/test_soak
#   bash tools/soak.sh [--games N] [--steady-games N] [--first-seed S]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
games=10000
steadyGames=1000
firstSeed=100000
perSeed=10
while [ $# -gt 0 ]; do
  case "$1" in
    --games) games="$2"; shift 2 ;;
    --steady-games) steadyGames="$2"; shift 2 ;;
    --first-seed) firstSeed="$2"; shift 2 ;;
    *) echo "usage: $0 [--games N] [--steady-games N] [--first-seed S]" >&2; exit 2 ;;
  esac
done
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j6 --target test_soak >/dev/null
program="$build/tests/test_soak"
export KEMO_BACKEND=headless KEMO_PICTURES="$build/pictures"
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kemo-tests-use-no-session-bus
mkdir -p "$KEMO_PICTURES"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

echo "== $steadyGames games in one process"
steadyStatus=0
KEMO_STEADY_GAMES="$steadyGames" "$program" --gtest_filter='SteadyResourcesTest.*' >steady.log 2>&1 ||
  steadyStatus=$?
grep -v '^\[\|^Running main\|^Note:\|^$' steady.log || true
[ "$steadyStatus" -eq 0 ] && echo "steady: passed" || echo "steady: FAILED (status $steadyStatus)"

runs=$(( (games + perSeed - 1) / perSeed ))
echo "== random-input soak: $runs seeds from $firstSeed, $perSeed games each"
start=$(date +%s)
seq "$firstSeed" $((firstSeed + runs - 1)) |
  xargs -P "$(nproc)" -I{} sh -c \
    'KEMO_SOAK_SEED={} KEMO_SOAK_RUNS=1 KEMO_SOAK_GAMES='"$perSeed"' "$1" --gtest_filter="Seeds/*" >seed{}.log 2>&1 &&
       grep -q "PASSED  \] 1 test" seed{}.log || echo {} >>failed' \
    _ "$program"
elapsed=$(( $(date +%s) - start ))
ended=$(grep -ho '^seed [0-9]*: [0-9]* games ended' seed*.log | awk '{s += $3} END {print s + 0}')
steps=$(grep -ho '[0-9]* steps;' seed*.log | awk '{s += $1} END {print s + 0}')
echo "games ended: $ended, steps: $steps, in ${elapsed} s"
if [ -s failed ]; then
  echo "failed seeds: $(sort -n failed | tr '\n' ' ')"
  for s in $(sort -n failed); do
    echo "-- seed $s"
    grep -A30 '^seed [0-9]*, step' "seed$s.log" | head -40 || tail -5 "seed$s.log"
  done
  exit 1
fi
echo "soak: every seed passed"
[ "$steadyStatus" -eq 0 ]
