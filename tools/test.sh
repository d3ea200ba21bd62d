#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test (unit tests and console scripts).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset ci -j "$(nproc)" 2>&1 | tee build/ci/last-test.log | grep -vE '^ +[0-9]+/[0-9]+ Test +#' || true
tail -n 1 build/ci/last-test.log | grep -q 'Total Test time' || true
grep -q '100% tests passed' build/ci/last-test.log
