#!/usr/bin/env bash
# Retakes the README's pictures of the menu and the race with the release build, in a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
xvfb-run -a -s "-screen 0 1280x720x24" ./build/release/ridgeball --fresh-data-dir --audio null --size 1280x720 \
  --script tools/pictures/menu.rbs
xvfb-run -a -s "-screen 0 1280x720x24" ./build/release/ridgeball --fresh-data-dir --audio null --size 1280x720 \
  --script tools/pictures/shop.rbs
xvfb-run -a -s "-screen 0 1280x720x24" ./build/release/ridgeball --fresh-data-dir --audio null --size 1280x720 \
  --script tools/pictures/race.rbs
xvfb-run -a -s "-screen 0 1280x720x24" ./build/release/ridgeball --fresh-data-dir --audio null --size 1280x720 \
  --script tools/pictures/rival.rbs
xvfb-run -a -s "-screen 0 1280x720x24" ./build/release/ridgeball --fresh-data-dir --audio null --size 1280x720 \
  --script tools/pictures/finale.rbs
