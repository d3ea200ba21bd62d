#!/usr/bin/env bash
# The real game killed (SIGKILL) while it commits over and over: after every kill the folder
# holds a complete, readable progress of this device, never older than what the round before
# had stored, and the next start is the same player (no identifier error, nothing set aside).
# Usage: kill_during_commit.sh path/to/ridgeball
set -uo pipefail
bin=$1
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

RANDOM=20261224  # the same kill points on every run
rounds=12
commits=400
previous=0
for round in $(seq 1 "$rounds"); do
  # Each round commits larger values than any round before it.
  script="$work/round.rbs"
  : >"$script"
  echo "scene pages_demo" >>"$script"
  for i in $(seq 1 "$commits"); do
    printf 'set game 1 gold %d\nsave\n' $((round * 100000 + i)) >>"$script"
  done
  "$bin" --headless --data-dir "$data" --script "$script" >/dev/null 2>&1 &
  game=$!
  # Somewhere between the start-up and the end of the commits.
  sleep "0.$((RANDOM % 9 + 1))$((RANDOM % 10))"
  kill -9 "$game" 2>/dev/null
  wait "$game" 2>/dev/null
  gold=$("$bin" store --data-dir "$data" get game 1 gold 2>"$work/err")
  # Killed before the very first commit (on a busy machine, even before the data folder was
  # made): nothing was stored yet, and nothing is lost.
  if ((previous == 0)) && grep -q -e "there is no stored progress" -e "no data folder" "$work/err"; then continue; fi
  if [[ ! $gold =~ ^[0-9]+$ ]]; then
    fail "round $round: the progress is not readable after the kill ($(cat "$work/err"))"
    continue
  fi
  ((gold >= previous)) || fail "round $round: gold went back from $previous to $gold"
  ((gold <= round * 100000 + commits)) || fail "round $round: gold $gold was never committed"
  previous=$gold
done

# The next start is the same player: no identifier error, nothing set aside, the gold kept.
cat >"$work/check.rbs" <<CHECK
scene pages_demo
wait 0.1
expect game 1 gold == $previous
CHECK
"$bin" --headless --data-dir "$data" --script "$work/check.rbs" >"$work/out" 2>&1 ||
  fail "the start after the kills: $(tail -3 "$work/out")"
grep -q "ID Error" "$work/out" && fail "the start after the kills raised an identifier error"
[[ -e "$data/set-aside" ]] && fail "progress was set aside: $(ls "$data/set-aside")"
ls "$data"/*.tmp >/dev/null 2>&1 && fail "temporary files were left after the last start: $(ls "$data"/*.tmp)"

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "$rounds kills, the progress complete after each"
