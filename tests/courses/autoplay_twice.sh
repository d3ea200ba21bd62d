#!/usr/bin/env bash
# A course's race played by the autopilot from the ready panel to the results, twice on new
# progress (side by side): both runs finish, in the same race time with the same pickups (the
# runs are seeded, so a course that plays differently twice has something unseeded in it).
# Usage: autoplay_twice.sh path/to/ridgeball level_NN
set -uo pipefail
bin=$1
scene=$2
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in 1 2; do
  "$bin" --headless --fresh-data-dir --audio null --quiet --scene "$scene" --autoplay >"$work/$run" 2>&1 &
done
wait
for run in 1 2; do
  line=$(grep "^autoplay $scene: " "$work/$run")
  echo "run $run: ${line:-$(tail -3 "$work/$run")}"
  [[ $line == "autoplay $scene: finished, race time "* ]] || { echo "FAIL: run $run of $scene did not finish"; exit 1; }
done
if [[ $(grep "^autoplay $scene: " "$work/1") != $(grep "^autoplay $scene: " "$work/2") ]]; then
  echo "FAIL: the two runs of $scene differ"
  exit 1
fi
