#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs (as root; otherwise prints the exact line and
# stops), then configures and builds one CMake preset. Usage: tools/setup.sh PRESET
set -euo pipefail
preset=${1:-release}
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config git
  libbullet-dev librecast-dev libsqlite3-dev libsdl2-dev libcurl4-openssl-dev
  nlohmann-json3-dev libstb-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
  espeak-ng fonts-dejavu-core fonts-droid-fallback
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing Debian packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
