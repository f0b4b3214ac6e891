#!/usr/bin/env bash
# Sets up and builds the game, then starts it in a desktop window. Extra arguments go to sniper.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh release
exec build/release/app/sniper "$@"
