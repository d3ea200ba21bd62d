#!/usr/bin/env bash
# The Debian package: CPack builds it from this build tree, dpkg -x unpacks it into a temporary
# root, the tree is moved elsewhere, and the installed binary races level_01 with the bot, with
# the source and build trees out of sight (an empty folder mounted over them when the system
# lets us, which also proves the game reads nothing there) and a home of its own. Then its data
# is taken away and the error names where it looked.
# Usage: package.sh path/to/ridgeball SOURCE_DIR BUILD_DIR
set -uo pipefail
src=$2 build=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack exits $?"; }
deb=$(ls "$work"/pkg/ridgeball_*.deb 2>/dev/null | head -1)
[[ -n "$deb" ]] || { echo "no package was written"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2 libsdl2-ttf libopenal libbullet libepoxy libgl1 libegl1 fonts-dejavu-core; do
  [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
[[ "$(dpkg-deb -f "$deb" Section)" == games ]] || fail "the package is not in section games"

dpkg -x "$deb" "$work/root" || fail "dpkg -x fails"
mkdir -p "$work/elsewhere"
cp -a "$work/root" "$work/elsewhere/tree" && rm -rf "$work/root"
tree=$work/elsewhere/tree
id=org.ridgeball.Ridgeball
for file in usr/bin/ridgeball usr/share/ridgeball/config/game.json usr/share/ridgeball/courses/level_01.json \
  usr/share/ridgeball/strings/Russian.xml usr/share/ridgeball/sounds/clips.txt \
  usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
  usr/share/icons/hicolor/48x48/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png \
  usr/share/man/man6/ridgeball.6.gz; do
  [[ -f "$tree/$file" ]] || fail "the package lacks /$file"
done
[[ ! -e "$tree/usr/share/ridgeball/store" ]] || fail "the package carries the store's sources"
desktop-file-validate "$tree/usr/share/applications/$id.desktop" || fail "the installed desktop entry does not validate"

# The installed game, run with nothing of this machine's game set-up: a home and XDG folders of
# its own, no system data folder, and the checkout hidden when a mount namespace is allowed.
mkdir -p "$work/home"
hide=("$src")
[[ "$build" == "$src"/* ]] || hide+=("$build")
# Runs a command as the installed game would be run, the checkout's folders hidden when allowed.
sandboxed() {
  local run=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_DIRS="$work/no-system"
    XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$@")
  if [[ $hidden == yes ]]; then
    (cd "$work" && unshare --mount --map-root-user bash -c \
      'IFS=: read -ra dirs <<<"$0"; for d in "${dirs[@]}"; do mount -t tmpfs none "$d" || exit 97; done; exec "$@"' \
      "$(IFS=:; echo "${hide[*]}")" "${run[@]}")
  else
    (cd "$work" && "${run[@]}")
  fi
}
installed() { sandboxed "$tree/usr/bin/ridgeball" "$@"; }
hidden=no
if unshare --mount --map-root-user true 2>/dev/null; then hidden=yes; fi
[[ $hidden == yes ]] || echo "note: no mount namespace here; the checkout stays visible, the data folder in use is checked instead"

installed --version >"$work/version" 2>&1 || fail "the installed --version exits $?: $(cat "$work/version")"
grep -qx "data: $tree/usr/share/ridgeball" "$work/version" || fail "the installed game reads other data: $(cat "$work/version")"
if [[ $hidden == yes ]]; then
  [[ "$(sandboxed ls -A "$src")" == "" ]] || fail "the checkout is still visible to the installed game"
fi

installed --headless --scene level_01 --autoplay >"$work/race" 2>&1 || fail "the installed race exits $?: $(tail -3 "$work/race")"
grep -q "^autoplay level_01: finished" "$work/race" || fail "the installed game did not finish level_01: $(tail -3 "$work/race")"
[[ -f "$work/home/.local/share/ridgeball/prefs.dat" ]] || fail "the progress is not kept in ~/.local/share/ridgeball"

rm -rf "$tree/usr/share/ridgeball"
installed --headless --scene level_01 --autoplay >"$work/race" 2>"$work/err"
[[ $? == 1 ]] || fail "the game without its data does not exit 1"
grep -q "^ridgeball: the game's data folder is missing: none of $tree/usr/share/ridgeball, $work/no-system/ridgeball exists" "$work/err" ||
  fail "the error does not say where it looked: $(cat "$work/err")"

echo "$failures failed"
[[ $failures == 0 ]]
