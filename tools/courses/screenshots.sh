#!/usr/bin/env bash
# Retakes docs/courses/level_NN.png: each course in a window (a virtual display), the autopilot
# racing, 30 s after the start, with the release build. Usage: tools/courses/screenshots.sh [LEVEL ...]
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset release >/dev/null
cmake --build --preset release -j4 >/dev/null
levels=("$@")
[[ ${#levels[@]} -gt 0 ]] || levels=($(seq -w 0 19))
mkdir -p docs/courses
printf '%s\n' "${levels[@]}" | xargs -P 3 -I{} xvfb-run -a -s "-screen 0 1280x720x24" \
  ./build/release/ridgeball --fresh-data-dir --audio null --size 1280x720 --scene level_{} --autoplay \
  --seconds 30 --screenshot docs/courses/level_{}.png
