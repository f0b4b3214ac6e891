#!/usr/bin/env bash
# Sets up and builds the game with its tests, then runs the whole suite.
# Usage: tools/test.sh [PRESET]   (release by default; "sanitizers" for ASan + UBSan)
set -euo pipefail
preset=${1:-release}
cd "$(dirname "$0")/.."
tools/setup.sh "$preset"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --preset "$preset" -j "$jobs"
