#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors under AddressSanitizer and
# UndefinedBehaviorSanitizer (benchmarks included, so they keep compiling), and runs every test:
# unit tests and console scripts. Prints what failed, in full, and one closing line.
set -uo pipefail
cd "$(dirname "$0")/.."
./tools/deps.sh || exit 1
cmake --preset ci >/dev/null || exit 1
cmake --build --preset ci -j "$(nproc)" >build/ci/last-build.log 2>&1 || { cat build/ci/last-build.log; exit 1; }
# Leaks are checked; the GL driver's threads keep dynamic TLS that the sanitizer runtime's own
# walk at exit can crash on, so that walk is left out (intercept_tls_get_addr=0).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
log=build/ci/last-test.log
ctest --preset ci -j "$(nproc)" >"$log" 2>&1
status=$?
# Only what failed, in full (the output ctest keeps for a failure follows its result line), then
# one closing line; the "Start N:" lines, the passes and ctest's own summary stay in the log.
awk '/^ *[0-9]+\/[0-9]+ Test +#[0-9]+:/ { failing = index($0, "***") > 0 }
     /^ *Start +[0-9]+:/ || /tests passed, [0-9]+ tests failed out of/ { failing = 0 }
     failing' "$log"
summary=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$log")
echo "${summary:-no test summary: the test run did not finish} (log: $log)"
exit $status
