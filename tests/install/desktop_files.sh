#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo validate, name each other and the icon, every
# icon size is drawn at its size, and every screenshot is one of the pictures in docs/.
# Usage: desktop_files.sh path/to/ridgeball SOURCE_DIR BUILD_DIR
set -uo pipefail
src=$2 build=$3
id=org.ridgeball.Ridgeball
desktop=$src/dist/$id.desktop
metainfo=$build/dist/$id.metainfo.xml
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"

grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=ridgeball" "$desktop" || fail "the desktop entry does not start ridgeball"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"

pictures=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|.*/\([^/<]*\)</image>|\1|')
[[ -n "$pictures" ]] || fail "the metainfo shows no screenshot"
for picture in $pictures; do
  [[ -f "$src/docs/$picture" ]] || fail "screenshot $picture is not in docs/"
done

for icon in "$build"/dist/icons/*/apps/$id.png; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "not a PNG")' "$icon")
  [[ "$got" == "$size" ]] || fail "$icon is $got"
done
for size in 16 32 48 64 128 256; do
  [[ -f "$build/dist/icons/${size}x$size/apps/$id.png" ]] || fail "no ${size}x$size icon"
done

echo "$failures failed"
[[ $failures == 0 ]]
