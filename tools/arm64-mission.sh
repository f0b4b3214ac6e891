#!/usr/bin/env bash
# Plays one headless autoplay mission on the arm64 build through the emulator, on a fresh store,
# and says how fast game time ran against the wall clock.
# Usage: tools/arm64-mission.sh [LEVEL] [SEED]   (after tools/setup.sh arm64)
set -euo pipefail
level=${1:-10}
seed=${2:-1}
cd "$(dirname "$0")/.."
game=build/arm64/app/sniper
if [ ! -x "$game" ]; then
  echo "No arm64 build at $game: run tools/setup.sh arm64 first." >&2
  exit 1
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
start=$(date +%s.%N)
line=$(qemu-aarch64-static "$game" --headless --level "$level" --seed "$seed" --autoplay --data-dir "$data" 2>/dev/null)
end=$(date +%s.%N)
echo "$line"
case "$line" in
  "{\"level\":$level,\"result\":\"won\""* | "{\"level\":$level,\"result\":\"lost\""*) ;;
  *) echo "arm64 mission on level $level did not end: $line" >&2; exit 1 ;;
esac
# The same seed should play the same mission on both processors.
native=build/release/app/sniper
if [ -x "$native" ]; then
  rm -rf "$data" && mkdir -p "$data"
  native_line=$("$native" --headless --level "$level" --seed "$seed" --autoplay --data-dir "$data" 2>/dev/null || true)
  if [ "$native_line" = "$line" ]; then
    echo "the native build plays the same mission"
  else
    echo "note: the native build plays it differently: $native_line"
  fi
fi
frames=$(sed -n 's/.*"frames":\([0-9]*\).*/\1/p' <<<"$line")
awk -v f="$frames" -v s="$start" -v e="$end" \
  'BEGIN { printf "arm64 under emulation: %.1f game seconds per wall second (%d frames in %.2f s)\n", f / 60 / (e - s), f, e - s }'
