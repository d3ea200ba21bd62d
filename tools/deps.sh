#!/usr/bin/env bash
# Installs every Debian package Ridgeball needs to build, run and test.
# As root it runs apt-get; otherwise it prints the exact sudo line and stops.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libegl-dev libgl1-mesa-dri
  libbullet-dev libopenal-dev libpugixml-dev nlohmann-json3-dev
  libsqlite3-dev sqlite3 libglm-dev libstb-dev libre2-dev  # sqlite3: a second process on the games database in tests
  libgtest-dev libgmock-dev libbenchmark-dev
  libclang-rt-14-dev  # libFuzzer, for the fuzz preset
  fonts-dejavu-core xvfb xauth chrony libnotify-bin xdg-utils
  desktop-file-utils appstream dpkg-dev groff-base man-db
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all ${#packages[@]} packages present"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "deps: missing packages: ${missing[*]}"
  echo "deps: run this, then try again:"
  echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}"
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
# chrony is only a test peer (a loopback NTP server); never leave the system daemon running.
if command -v systemctl >/dev/null 2>&1; then systemctl disable --now chrony >/dev/null 2>&1 || true; fi
echo "deps: installed ${missing[*]}"
