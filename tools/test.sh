#!/usr/bin/env bash
# Sets up and builds the game with its tests, then runs the whole suite.
# Usage: tools/test.sh [PRESET]
#   release (default); sanitizers (ASan + UBSan); arm64 (the 64-bit ARM cross build, the suite
#   run through qemu-user-static, then a headless autoplay mission of level 10 on it); arm64-ci
#   (the same without the cases that draw windows and pictures through the emulated software
#   renderer, which CI leaves to the native runs)
set -euo pipefail
preset=${1:-release}
cd "$(dirname "$0")/.."
build_preset=${preset%-ci}
tools/setup.sh "$build_preset"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --preset "$preset" -j "$jobs"
if [ "$build_preset" = arm64 ]; then
  python3 tools/check_build_commands.py build/arm64
  tools/arm64-mission.sh 10
fi
