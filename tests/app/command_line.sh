#!/usr/bin/env bash
# The ridgeball command line through the real binary: exit codes, the help text, the store
# subcommand with its data folder, the damaged-progress folder the store restores from, and
# headless runs that repeat picture for picture.
# Usage: command_line.sh path/to/ridgeball
set -uo pipefail
bin=$1
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# name | expected exit code | arguments (word-split)
while IFS='|' read -r name code args; do
  [[ -z "$name" ]] && continue
  # shellcheck disable=SC2086
  "$bin" --headless --fresh-data-dir $args >"$work/out" 2>"$work/err"
  got=$?
  [[ $got == "$code" ]] || fail "$name: exit $got, expected $code ($(cat "$work/err"))"
  if [[ $code == 2 ]] && ! grep -q "ridgeball: " "$work/err"; then fail "$name: no reason given"; fi
done <<'CASES'
size zero|2|--size 0x0
size not WxH|2|--size big
language unknown|2|--lang French
skill above 1|2|--skill 5
skill not a number|2|--skill fast
audio unknown|2|--audio loud
unknown option|2|--bogus
value missing|2|--seconds
seconds zero|2|--seconds 0
seconds not finite|2|--seconds inf
seconds not a number|2|--seconds nan
seconds past a day|2|--seconds 1e300
frame interval not finite|2|--frame-interval inf
frame interval past a second|2|--frame-interval 1e300
frame interval too short to advance|2|--frame-interval 1e-9
frame interval not a number|2|--frame-interval nan
screenshot folder missing|2|--screenshot /nonexistent/dir/x.png
data folders both|2|--data-dir /tmp/x
benchmark headless|2|--benchmark
benchmark headless with a scene|2|--benchmark start_game
good options run|0|--seconds 0.1 --lang Russian --skill 0.5 --size 800x600
CASES

"$bin" --help >"$work/help" || fail "--help exits $?"
for option in --skill --lang --size --screenshot --data-dir --autoplay --audio; do
  grep -q -- "^  $option" "$work/help" || fail "--help leaves out $option"
done

# A run that cannot write its screenshot after all fails, and says so.
"$bin" --headless --fresh-data-dir --seconds 0.1 --screenshot "$work/shot.png" >/dev/null 2>&1 ||
  fail "a screenshot into a writable folder fails"
[[ -s "$work/shot.png" ]] || fail "the screenshot was not written"

# Headless runs repeat exactly: the same command gives the same picture, the ready panel's camera
# view included (it is one of three picked at random in a window).
for run in 1 2 3; do
  "$bin" --headless --fresh-data-dir --scene level_01 --seconds 2 --screenshot "$work/ready$run.png" >/dev/null 2>&1 ||
    fail "the ready panel screenshot run $run exits $?"
done
cmp -s "$work/ready1.png" "$work/ready2.png" && cmp -s "$work/ready1.png" "$work/ready3.png" ||
  fail "three identical headless runs of level_01 gave different pictures"

# Without a display the demo race runs in a folder of its own: the player's folder stays untouched.
home="$work/home"
mkdir -p "$home"
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$home" "$bin" >"$work/demo" 2>&1 ||
  fail "the demo exits $? ($(tail -1 "$work/demo"))"
grep -q "^autoplay level_01: finished" "$work/demo" || fail "the demo did not race: $(tail -1 "$work/demo")"
[[ -z "$(ls -A "$home")" ]] || fail "the demo wrote into the player's folder: $(find "$home" | head -3)"

# The data folder and what the game keeps in it are the player's alone, whatever the umask.
(umask 000 && "$bin" --headless --data-dir "$work/open/ridgeball" --seconds 0.1 >/dev/null 2>&1) ||
  fail "the game does not start under umask 000"
for kept in "$work/open" "$work/open/ridgeball"; do
  [[ $(stat -c %a "$kept") == 700 ]] || fail "$kept is $(stat -c %a "$kept") under umask 000, not 700"
done
for kept in "$work/open/ridgeball"/*; do
  [[ -d $kept || $(stat -c %a "$kept") == 600 ]] || fail "$kept is $(stat -c %a "$kept") under umask 000, not 600"
done

# A lock that cannot be taken (a folder in its place): the game runs, says so, and writes no
# progress or identifier.
mkdir -p "$work/nolock/lock"
"$bin" --headless --data-dir "$work/nolock" --seconds 0.5 >/dev/null 2>"$work/nolock.err" ||
  fail "the game does not run without its lock"
grep -q "nothing will be saved" "$work/nolock.err" || fail "no word that nothing will be saved: $(head -3 "$work/nolock.err")"
for kept in prefs.dat prefs.dat.bak device_id device_id.bak set-aside; do
  [[ -e "$work/nolock/$kept" ]] && fail "$kept written without the lock"
done

# A screenshot that cannot be written fails the run.
"$bin" --headless --fresh-data-dir --seconds 0.1 --screenshot /dev/full >/dev/null 2>&1 &&
  fail "a screenshot into /dev/full reports success"

# The store subcommand finds the data folder before or after its name.
data="$work/data"
"$bin" --headless --data-dir "$data" --seconds 0.1 >/dev/null 2>&1 || fail "the game does not start on $data"
for form in "--data-dir $data store dump" "store --data-dir $data dump" "store dump --data-dir $data"; do
  # shellcheck disable=SC2086
  "$bin" $form >"$work/dump" 2>"$work/err" || fail "\"$form\" exits $? ($(cat "$work/err"))"
  grep -q "^game 1 gold=300;" "$work/dump" || fail "\"$form\" does not dump the stored progress"
done

# Both progress files damaged: the game starts anew and keeps them where restore lists them.
printf 'garbage' >"$data/prefs.dat"
printf 'more garbage' >"$data/prefs.dat.bak"
"$bin" --headless --data-dir "$data" --seconds 0.1 >/dev/null 2>&1 || fail "the game does not start on damaged progress"
[[ ! -e "$data/prefs.dat.bak" ]] || fail "the damaged backup is still in place"
ls "$data" | grep -q damaged && fail "damaged files are left in the folder root"
"$bin" store --data-dir "$data" restore >"$work/list" 2>&1 || fail "store restore exits $?"
grep -q '^prefs.dat.damaged-' "$work/list" || fail "store restore does not list the damaged progress: $(cat "$work/list")"
grep -q '^prefs.dat.bak.damaged-' "$work/list" || fail "store restore does not list the damaged backup"
kept=$(grep '^prefs.dat.bak.damaged-' "$work/list" | head -1)
[[ "$(cat "$data/set-aside/$kept")" == "more garbage" ]] || fail "the kept backup is not the damaged file as it was"

echo "$failures failed"
[[ $failures == 0 ]]
