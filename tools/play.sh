#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it: in a window where a display exists,
# otherwise a headless demo run that prints its result.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec ./build/release/ridgeball "$@"
