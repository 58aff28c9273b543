#!/usr/bin/env bash
# Builds the settings reader's fuzz target (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, by clang) in build/fuzz and runs it, starting from the seed
# corpus that the program's writer puts into the build tree and from the inputs that
# earlier runs kept in build/fuzz/corpus/settings.
#
#   tools/fuzz_settings.sh [--time SECONDS | --runs N] [-- LIBFUZZER-OPTION...]
#
# Runs for 60 seconds when neither is given. Options after -- go to libFuzzer as they
# stand, e.g. -- -fork=4 to run four processes. A finding stops the run and fails the
# script; its input is kept as build/fuzz/findings/crash-..., and
#   build/fuzz/fuzz/fuzz_settings build/fuzz/findings/crash-...
# runs that input alone again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
limit=(-max_total_time=60)
while [ $# -gt 0 ]; do
  case "$1" in
    --time) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    --) shift; break ;;
    *) echo "usage: $0 [--time SECONDS | --runs N] [-- LIBFUZZER-OPTION...]" >&2; exit 2 ;;
  esac
done

build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DKEMO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

corpus="$build/corpus/settings"
findings="$build/findings"
mkdir -p "$corpus" "$findings"
# The target's round trips through real files go to a folder of memory when there is
# one (on a disk, each replaced file waits for its blocks to be written), in a folder of
# this run's own that goes also when a finding stops the target before it can clean up.
fuzz_tmp="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && fuzz_tmp=/dev/shm
files="$(mktemp -d "$fuzz_tmp/kemo-settings-fuzz-XXXXXX")"
trap 'rm -rf "$files"' EXIT
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1"
TMPDIR="$files" "$build/fuzz/fuzz_settings" "${limit[@]}" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$@" "$corpus" "$build/fuzz/seeds/settings"
