#!/usr/bin/env bash
# Sets up, builds and runs every test: all of them under AddressSanitizer and
# UndefinedBehaviorSanitizer, the threaded ones (suites named *ThreadTest) again under
# ThreadSanitizer; then fuzzes the settings reader for a bounded time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh"
jobs="$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/tsan_suppressions.txt"

cmake -S "$root" -B "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DKEMO_SANITIZE=address >/dev/null
cmake --build "$root/build/asan" -j"$jobs"
ctest --test-dir "$root/build/asan" -j"$jobs" --output-on-failure --timeout 300

cmake -S "$root" -B "$root/build/tsan" -DCMAKE_BUILD_TYPE=Debug -DKEMO_SANITIZE=thread -DKEMO_BENCH=OFF >/dev/null
cmake --build "$root/build/tsan" -j"$jobs"
ctest --test-dir "$root/build/tsan" -j"$jobs" --output-on-failure --timeout 300 -R 'ThreadTest\.'

# The settings reader's fuzz target, for a bounded time; a finding fails the run.
bash "$root/tools/fuzz_settings.sh" --time 45
