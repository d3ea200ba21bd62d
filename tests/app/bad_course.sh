#!/usr/bin/env bash
# A course whose file is bad never ends the game nor loads an empty race: the world map shows
# the level as unavailable with the reason (the file by name and what is wrong), its race
# buttons take no touch, a load asked for anyway is refused with a log line, and the good
# courses beside it are offered as before.
# Usage: bad_course.sh path/to/ridgeball
set -uo pipefail
bin=$1
src=$(cd "$(dirname "$0")/../.." && pwd)
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A player with level 1 open, on the world map.
cat >"$work/to_map.rbs" <<'RBS'
scene start_game
wait 0.1
set game 7 time 38.5
set plain 1 00 0
set game 5 st_avl1 1111
set game 6 stgs_unlck 1
set game 6 lvls_unlck 1
set plain 0 sel_stage 1
set game 3 gl00 2
set game 3 gl24 2
set game 3 gl38 2
set game 6 lvl_new 0
save
scene start_game
wait 0.3
call MenuGame.start_game
wait-until page 9 shown 3
wait 1.5
tap-object MenuWorld/WorldMap/Markers/Level01/Map
wait 0.7
expect page 11 shown
RBS

cat "$work/to_map.rbs" - >"$work/bad.rbs" <<'RBS'
expect object MenuCanvas/Level01/Unavailable active
expect text MenuCanvas/Level01/Unavailable/Title == "This course cannot be raced:"
expect text MenuCanvas/Level01/Unavailable/Reason ~ "^level_01\.json:"
call MapsManager.loadMap 1
wait 2
expect scene start_game
expect page 0 hidden
expect log ~ "world map: level 1 cannot be raced: level_01\.json"
expect plain 0 isEnmOn == 0
call MapsManager.loadMapEnemy 1
expect plain 0 isEnmOn == 0
RBS

cat "$work/to_map.rbs" - >"$work/good.rbs" <<'RBS'
expect object MenuCanvas/Level01/Unavailable inactive
RBS

copy=$work/data
for bad in '{"format":1e400}' '{"format": 1, "points": [' "$(printf '[%.0s' {1..6000})"; do
  rm -rf "$copy"
  cp -r "$src/data" "$copy"
  printf '%s' "$bad" >"$copy/courses/level_01.json"
  "$bin" --headless --fresh-data-dir --data-root "$copy" --script "$work/bad.rbs" >"$work/bad.log" 2>&1 ||
    fail "bad course ${bad:0:30}: $(grep -E '^FAIL|error' "$work/bad.log" | head -5)"
done
"$bin" --headless --fresh-data-dir --data-root "$copy" --script "$work/good.rbs" >/dev/null 2>&1 &&
  fail "the good script passes on a bad course"
"$bin" --headless --fresh-data-dir --script "$work/good.rbs" >"$work/good.log" 2>&1 ||
  fail "a good course is shown unavailable: $(grep -E '^FAIL|error' "$work/good.log" | head -5)"

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
