#!/usr/bin/env bash
# The operations of the course hazards answer "call CLASS.OPERATION" on the scenes that hold
# them; an operation a hazard does not have is an error that fails the script (exit 2).
# Usage: hazard_calls.sh path/to/ridgeball
set -uo pipefail
bin=$1
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$(cd "$(dirname "$0")/../.." && pwd)
failures=0

# name | expected exit code | course scene | course file | the call
while IFS='|' read -r name code scene file call; do
  [[ -z "$name" ]] && continue
  printf 'course-file %s %s\nscene %s\nwait 0.2\ncall %s\n' "$scene" "$src/tests/courses/data/$file" "$scene" "$call" >"$work/calls.rbs"
  "$bin" --headless --fresh-data-dir --script "$work/calls.rbs" >"$work/out" 2>&1
  got=$?
  if [[ $got != "$code" ]]; then
    echo "FAIL: $name: exit $got, expected $code"
    tail -5 "$work/out"
    failures=$((failures + 1))
  fi
done <<'CASES'
level_05 increaseCount|0|level_05|hazards_rocks_05.json|level_05_rocks.increaseCount
level_05 animPlay|0|level_05|hazards_rocks_05.json|level_05_rocks.animPlay
level_05 unknown|2|level_05|hazards_rocks_05.json|level_05_rocks.dropEverything
level_06 increaseCount|0|level_06|hazards_rocks_06.json|level_06_rocks.increaseCount
level_06 disTrigger2|0|level_06|hazards_rocks_06.json|level_06_rocks.disTrigger2
level_06 unknown|2|level_06|hazards_rocks_06.json|level_06_rocks.bogus
level_08 startFall|0|level_08|hazards_rocks_08.json|level_08_rock_fall.startFall
level_08 animPlay2|0|level_08|hazards_rocks_08.json|level_08_rock_trigger.animPlay2
level_08 unknown|2|level_08|hazards_rocks_08.json|level_08_rock_fall.explode
mine setRun|0|level_03|hazards_mine.json|enemyRedCol.setRun
mine go|0|level_03|hazards_mine.json|enemyRed.go
mine unknown|2|level_03|hazards_mine.json|enemyRed.defuse
trick check|0|level_14|hazards_zones.json|danger_tricks.check
door openDoor|0|level_19|hazards_door.json|level_19_opendoor.openDoor
door unknown|2|level_19|hazards_door.json|level_19_opendoor.unlock
CASES

# A hazard that is not on the scene is an error too.
printf 'course-file level_14 %s\nscene level_14\ncall level_06_rocks.increaseCount\n' "$src/tests/courses/data/hazards_zones.json" >"$work/absent.rbs"
"$bin" --headless --fresh-data-dir --script "$work/absent.rbs" >"$work/out" 2>&1
[[ $? == 2 ]] || { echo "FAIL: a call to a hazard the scene lacks did not fail"; failures=$((failures + 1)); }

[[ $failures == 0 ]] && echo "all hazard calls as expected"
exit $((failures > 0))
