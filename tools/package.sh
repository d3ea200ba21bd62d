#!/usr/bin/env bash
# Builds the Release game and its Debian package: build/release/ridgeball_<version>_<arch>.deb.
# Install it with `sudo apt install ./build/release/ridgeball_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
(cd build/release && cpack -G DEB)
ls build/release/ridgeball_*.deb
