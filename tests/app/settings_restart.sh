#!/usr/bin/env bash
# The desktop settings outlive the process: a window size, full screen, vsync, a remapped key
# and the stick's dead zone chosen in one run are in force at the next start; --size holds for
# its run only; a damaged settings file gives the defaults and a warning, never a failed start.
# Usage: settings_restart.sh path/to/ridgeball
set -uo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

run() {
  "$bin" --headless --data-dir "$work/data" "$@" >"$work/out" 2>"$work/err"
}

run --script "$here/settings/first_run.rbs" || fail "first run: $(tail -5 "$work/out")"
[[ -f "$work/data/settings.json" ]] || fail "no settings.json in the data folder"
grep -q '"size": "1024x768"' "$work/data/settings.json" || fail "the size is not stored: $(cat "$work/data/settings.json")"
run --script "$here/settings/second_run.rbs" || fail "second run: $(tail -8 "$work/out")"
run --size 800x600 --script "$here/settings/size_for_run.rbs" || fail "run with --size: $(tail -5 "$work/out")"
grep -q '"size": "1024x768"' "$work/data/settings.json" || fail "--size replaced the stored size"
run --script "$here/settings/second_run.rbs" || fail "the run after --size: $(tail -8 "$work/out")"

echo '{"display": {"size": "huge"}' >"$work/data/settings.json"
run --script "$here/settings/damaged.rbs" || fail "a damaged settings file: $(tail -5 "$work/out")"

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "settings kept across runs"
