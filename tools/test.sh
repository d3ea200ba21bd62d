#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors under AddressSanitizer and
# UndefinedBehaviorSanitizer (benchmarks included, so they keep compiling), and runs every test:
# unit tests and console scripts. Ends with the test runner's closing line.
set -uo pipefail
cd "$(dirname "$0")/.."
./tools/deps.sh || exit 1
cmake --preset ci >/dev/null || exit 1
cmake --build --preset ci -j "$(nproc)" || exit 1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
log=build/ci/last-test.log
ctest --preset ci -j "$(nproc)" >"$log" 2>&1
status=$?
# Failures in full, passes summarised; the closing line last.
grep -vE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' "$log" | grep -v '^$'
summary=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$log")
echo "${summary:-no test summary: the test run did not finish}"
exit $status
