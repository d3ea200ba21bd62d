#!/usr/bin/env bash
# --data-root: the game reads its courses, strings and configuration from the folder given, and
# a missing or partial data folder stops the run at once with an error naming what is missing.
# Usage: data_root.sh path/to/ridgeball SOURCE_DIR BUILD_DIR
set -uo pipefail
bin=$1 src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The build tree's binary reads the source tree.
"$bin" --version >"$work/out" || fail "--version exits $?"
[[ "$(sed -n 's/^data: //p' "$work/out")" -ef "$src/data" ]] || fail "the build's binary does not read $src/data: $(cat "$work/out")"

# A copy of the data whose level_09 is another course: the scene names the copy's file, and it races.
copy=$work/copy
cp -r "$src/data" "$copy"
cp "$copy/courses/level_01.json" "$copy/courses/level_09.json"
(cd "$work" && "$bin" --data-root copy --version) >"$work/out" || fail "--data-root copy --version exits $?"
grep -qx "data: $copy" "$work/out" || fail "a relative --data-root is not made absolute: $(cat "$work/out")"
printf 'scene level_09\nwait 0.1\nprint course\n' >"$work/course.rbs"
"$bin" --headless --fresh-data-dir --data-root "$copy" --script "$work/course.rbs" >"$work/out" 2>&1
grep -q "^course level_01 .* from $copy/courses/level_09.json" "$work/out" ||
  fail "level_09 is not the copy's course: $(grep '^course' "$work/out")"
"$bin" --headless --fresh-data-dir --script "$work/course.rbs" >"$work/out" 2>&1
grep -q "^course level_09 .* from $src/data/courses/level_09.json" "$work/out" ||
  fail "without --data-root level_09 is not the source tree's: $(grep '^course' "$work/out")"
"$bin" --headless --fresh-data-dir --data-root "$copy" --scene level_09 --autoplay >"$work/out" 2>&1 ||
  fail "the race on the copied data exits $?: $(tail -3 "$work/out")"
grep -q "^autoplay level_09: finished" "$work/out" || fail "level_09 from the copy was not raced: $(tail -3 "$work/out")"

# name | what to remove from a fresh copy | what the error must name
while IFS='|' read -r name remove expect; do
  [[ -z "$name" ]] && continue
  rm -rf "$work/partial" && cp -r "$src/data" "$work/partial"
  (cd "$work/partial" && rm -rf $remove)
  "$bin" --headless --fresh-data-dir --data-root "$work/partial" --scene level_01 --autoplay >"$work/out" 2>"$work/err"
  got=$?
  [[ $got == 1 ]] || fail "$name: exit $got, expected 1"
  grep -q "^ridgeball: the game's data folder $work/partial is incomplete: missing .*$expect" "$work/err" ||
    fail "$name: the error does not name $expect: $(cat "$work/err")"
  [[ ! -s "$work/out" ]] || fail "$name: the game started anyway: $(head -2 "$work/out")"
done <<'CASES'
strings gone|strings|strings/English.xml, strings/Russian.xml
configuration gone|config/game.json|config/game.json
no course|courses/level_*.json|courses/level_\*.json
sound set gone|audio|audio/sounds.json
CASES

"$bin" --headless --fresh-data-dir --data-root "$work/nowhere" --seconds 0.1 >/dev/null 2>"$work/err"
[[ $? == 1 ]] || fail "a missing --data-root does not exit 1"
grep -q "^ridgeball: the game's data folder is missing: none of $work/nowhere exists" "$work/err" ||
  fail "a missing --data-root is not named: $(cat "$work/err")"
"$bin" --data-root >/dev/null 2>&1
[[ $? == 2 ]] || fail "--data-root without a folder is not a usage error"

echo "$failures failed"
[[ $failures == 0 ]]
