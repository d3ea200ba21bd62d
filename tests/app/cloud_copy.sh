#!/usr/bin/env bash
# The cloud copy between two devices: two data folders share one games-service database
# (--cloud-dir). A saves, B (with more experience) loads A's copy after the warning and its menu
# restarts on it, bound to B; B then saves and A, now behind, is warned before it overwrites.
# A damaged service database is set aside at start and the game plays on.
# Usage: cloud_copy.sh path/to/ridgeball
set -uo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/a" "$work/b" "$work/cloud"
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

run() {  # device, script, log
  "$bin" --headless --data-dir "$work/$1" --cloud-dir "$work/cloud" --script "$here/cloud/$2" >"$work/$3" 2>&1 ||
    fail "$2 on device $1: $(grep -E '^FAIL|error' "$work/$3" | head -5)"
}

run a save_first.rbs a1.log
run b load_with_more.rbs b1.log
grep -q "ID Error" "$work/b1.log" && fail "the installed copy was not bound to device B"
cat >"$work/b_save.rbs" <<'RBS'
scene start_game
wait 1
set game 1 exp 500
save
call MenuGame.showCloudSave
wait 1
call GooglePlay.setOpeningStatus 1
call GooglePlay.setConfirmAction
expect log ~ "GAME HAS BEEN SAVED"
RBS
"$bin" --headless --data-dir "$work/b" --cloud-dir "$work/cloud" --script "$work/b_save.rbs" >"$work/b2.log" 2>&1 ||
  fail "device B could not save: $(grep -E '^FAIL|error' "$work/b2.log" | head -5)"
run a save_with_less.rbs a2.log

# A damaged database: set aside with a log line, a new one made, the game signs in and plays on.
printf 'this is not a database%.0s' {1..200} >"$work/cloud/games.db"
cat >"$work/damaged.rbs" <<'RBS'
scene start_game
wait 1
expect log ~ "games service: damaged database set aside as .*games\.db\.damaged-[0-9]+"
expect plain 0 gp_log == 1
expect log ~ "GAME IS NULL"
RBS
"$bin" --headless --data-dir "$work/a" --cloud-dir "$work/cloud" --script "$work/damaged.rbs" >"$work/d.log" 2>&1 ||
  fail "damaged database: $(grep -E '^FAIL|error' "$work/d.log" | head -5)"
ls "$work/cloud"/games.db.damaged-* >/dev/null 2>&1 || fail "the damaged database was not kept"
[[ -f "$work/a/prefs.dat" ]] || fail "device A's progress is gone"

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
