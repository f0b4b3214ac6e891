#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs (as root; otherwise prints the exact line and
# stops), then configures and builds one CMake preset: every target, or only the TARGETs named.
# Usage: tools/setup.sh PRESET [TARGET...]
# The arm64 preset also needs the cross toolchain, the emulator and the arm64 libraries of
# tools/arm64-packages.txt (Debian's multiarch, beside the native ones).
set -euo pipefail
preset=${1:-release}
shift $(($# > 0 ? 1 : 0))
targets=("$@")
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  libbullet-dev librecast-dev libsqlite3-dev libsdl2-dev libcurl4-openssl-dev
  nlohmann-json3-dev libstb-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev glslang-tools clang libclang-rt-14-dev
  espeak-ng fonts-dejavu-core fonts-droid-fallback default-jdk-headless python3-matplotlib
  xvfb xdotool
)
add_arch=""
if [ "$preset" = arm64 ]; then
  mapfile -t arm64_packages < <(grep -v '^#' tools/arm64-packages.txt)
  packages+=("${arm64_packages[@]}")
  dpkg --print-foreign-architectures | grep -qx arm64 || add_arch=arm64
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    [ -z "$add_arch" ] || dpkg --add-architecture "$add_arch"
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing Debian packages. Install them with:"
    if [ -n "$add_arch" ]; then
      echo "  sudo dpkg --add-architecture $add_arch && sudo apt-get update && sudo apt-get install -y ${missing[*]}"
    else
      echo "  sudo apt-get install -y ${missing[*]}"
    fi
    exit 1
  fi
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs" ${targets[@]:+--target "${targets[@]}"}
