#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (the "fuzz" preset: AddressSanitizer and
# UndefinedBehaviorSanitizer too) and runs each for SECONDS (default 600), one after the other.
# Each keeps its growing corpus in build/fuzz/corpus/NAME, started from the game's own files;
# a crash is written to build/fuzz/crashes/NAME/ and fails the run.
#   tools/fuzz.sh [SECONDS] [NAME...]     NAME: course strings stored_state console recording
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(course strings stored_state console recording)
declare -A seeds=(
  [course]="data/courses tests/courses/data"
  [strings]="data/strings"
  [stored_state]="data/store fuzz/seeds/stored_state"
  [console]="tests/scripts"
  [recording]="fuzz/seeds/recording"
)
./tools/deps.sh >/dev/null || exit 1
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz -j8 >build/fuzz-build.log 2>&1 || { tail -30 build/fuzz-build.log; exit 1; }
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for name in "${targets[@]}"; do
  [[ -n ${seeds[$name]:-} ]] || { echo "fuzz: no target $name"; exit 2; }
  corpus=build/fuzz/corpus/$name
  crashes=build/fuzz/crashes/$name
  mkdir -p "$corpus" "$crashes"
  # shellcheck disable=SC2086
  if build/fuzz/fuzz_$name -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
      -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" ${seeds[$name]} >"build/fuzz/$name.log" 2>&1; then
    echo "fuzz $name: ${seconds}s, nothing found ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz $name: FOUND A FAULT, see build/fuzz/$name.log and $crashes/"
    tail -40 "build/fuzz/$name.log"
    status=1
  fi
done
exit $status
