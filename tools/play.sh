#!/usr/bin/env bash
# Sets up and builds the game (the game and its sounds only: the tests and benchmarks are
# tools/test.sh's), then starts it in a desktop window. Extra arguments go to sniper.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh release sniper sniper_generated_assets
exec build/release/app/sniper "$@"
