#!/usr/bin/env bash
# A benchmark stopped short (terminated while it measures a quality other than the player's)
# still puts the player's own graphics settings back in the store, and says it stopped.
# Usage: benchmark_interrupted.sh path/to/ridgeball
set -uo pipefail
bin=$1
export ALSOFT_DRIVERS=null
work=$(mktemp -d)
xvfb=""
trap '[[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
data="$work/data"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A player with quality 0 and visibility 2: no quality the benchmark measures is both.
SDL_VIDEODRIVER=offscreen "$bin" --headless --data-dir "$data" --scene start_game --seconds 0.1 --quiet >/dev/null 2>&1 ||
  fail "first start"
"$bin" store --data-dir "$data" set plain 0 quality 0 >/dev/null || fail "set quality"
"$bin" store --data-dir "$data" set plain 0 shadows 2 >/dev/null || fail "set shadows"

# A display of its own: the window hears the signal as a close, as on a desktop.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 1 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=":$(cat "$work/display")" "$bin" --data-dir "$data" --audio null --size 320x180 --benchmark start_game \
  --seconds 10 >"$work/out" 2>"$work/err" &
game=$!
# Terminated once the first quality is measured, in the middle of the second (SIGTERM: a
# background job of a script ignores SIGINT).
for _ in $(seq 1 1500); do
  grep -q "quality 0:" "$work/out" && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
grep -q "quality 0:" "$work/out" || fail "the first quality was not measured ($(cat "$work/err"))"
kill -TERM "$game"
wait "$game"
code=$?
[[ $code == 1 ]] || fail "exit $code after the interrupt, expected 1"
grep -q "stopped" "$work/err" || fail "no word that the benchmark stopped: $(cat "$work/err")"
quality=$("$bin" store --data-dir "$data" get plain 0 quality)
shadows=$("$bin" store --data-dir "$data" get plain 0 shadows)
[[ $quality == 0 && $shadows == 2 ]] || fail "the player's settings are quality $quality, shadows $shadows: expected 0 and 2"

((failures == 0)) && echo "benchmark interrupted: the player's settings came back"
exit $((failures > 0 ? 1 : 0))
