#!/usr/bin/env bash
# Sets up and builds the game with its tests, then runs the whole suite.
# Usage: tools/test.sh [PRESET]   (release by default; "sanitizers" for ASan + UBSan; "arm64" for
# the 64-bit ARM cross build, run through qemu-user-static, followed by a headless autoplay
# mission of level 10 on it)
set -euo pipefail
preset=${1:-release}
cd "$(dirname "$0")/.."
tools/setup.sh "$preset"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --preset "$preset" -j "$jobs"
if [ "$preset" = arm64 ]; then
  tools/arm64-mission.sh 10
fi
