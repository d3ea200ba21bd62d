#!/usr/bin/env bash
# The manual page and --help list the same options with the same arguments, and the page
# formats without a warning.
# Usage: manual.sh path/to/ridgeball SOURCE_DIR BUILD_DIR
set -uo pipefail
bin=$1 build=$3
page=$build/dist/ridgeball.6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$bin" --help >"$work/help" || fail "--help exits $?"
# "  --name ARG   text" in the help; ".TP" then "\fB\-\-name\fR \fIARG\fR" in the page.
sed -n 's/^  \(--[a-z-]*\)\( [^ ][^ ]*\)\{0,1\}  .*/\1\2/p' "$work/help" >"$work/help-options"
grep -A1 '^\.TP' "$page" | grep '^\\fB\\-\\-' | grep -v ' store ' |
  sed -e 's/\\fB//g; s/\\fR//g; s/\\fI//g; s/\\-/-/g' >"$work/page-options"
[[ $(wc -l <"$work/help-options") -ge 15 ]] || fail "--help lists only $(wc -l <"$work/help-options") options"
diff "$work/help-options" "$work/page-options" >"$work/diff" || fail "--help and the manual page differ: $(cat "$work/diff")"
grep -q -- '--data-root DIR' "$work/help-options" || fail "--data-root is not documented"

# Every option the page lists is one the game accepts.
while read -r option argument; do
  # --benchmark measures a window, so a headless run refuses it (tests/app/command_line.sh).
  case "$option" in --help | --version | --script | --screenshot | --data-dir | --data-root | --benchmark) continue ;; esac
  value=${argument:+1}
  [[ $option == --lang ]] && value=English
  [[ $option == --size ]] && value=800x600
  [[ $option == --audio ]] && value=null
  [[ $option == --skill ]] && value=0.5
  [[ $option == --scene ]] && value=level_01
  # shellcheck disable=SC2086
  "$bin" --headless --fresh-data-dir --seconds 0.05 "$option" $value >/dev/null 2>"$work/err" ||
    fail "the game refuses $option $value: $(cat "$work/err")"
done <"$work/page-options"

LC_ALL=C.UTF-8 groff -man -ww -z "$page" 2>"$work/groff" || fail "groff fails on the page"
[[ ! -s "$work/groff" ]] || fail "groff warns: $(cat "$work/groff")"
[[ "$(lexgrog "$page" 2>&1)" == *"ridgeball - a 3D ball-racing game"* ]] || fail "the page's NAME line is not found"
zcat "$page.gz" | cmp -s - "$page" || fail "the installed ridgeball.6.gz is not the page"

echo "$failures failed"
[[ $failures == 0 ]]
