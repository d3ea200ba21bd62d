#!/usr/bin/env bash
# A course's race played by the autopilot from the ready panel to the results, twice on new
# progress: both runs finish, in the same race time with the same pickups (the runs are seeded,
# so a course that plays differently twice has something unseeded in it).
# Usage: autoplay_twice.sh path/to/ridgeball level_NN
set -uo pipefail
bin=$1
scene=$2
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
results=()
for run in 1 2; do
  line=$("$bin" --headless --fresh-data-dir --audio null --quiet --scene "$scene" --autoplay | grep "^autoplay $scene: ")
  echo "run $run: $line"
  case $line in
    "autoplay $scene: finished, race time "*) ;;
    *) echo "FAIL: run $run of $scene did not finish"; exit 1 ;;
  esac
  results+=("$line")
done
if [[ ${results[0]} != "${results[1]}" ]]; then
  echo "FAIL: the two runs of $scene differ"
  exit 1
fi
