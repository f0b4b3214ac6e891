#!/usr/bin/env bash
# Writes the README's pictures of the eight environments (docs/pictures/ENV_plain.png and
# ENV_scope.png) with the game's own screenshots: the first level of each environment, started,
# then the scope on the nearest soldier; and the level selection of a player with seven levels
# won (docs/pictures/level_selection_stars.png); the left-handed HUD and the coin pack's reward
# dialog in English (left_handed_hud.png, reward_dialog.png); and the contact sheet of the models
# (docs/pictures/models.png). Needs a release build (tools/test.sh release).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/release/app/sniper"
out="$root/docs/pictures"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$root/content/data/levels.json" > "$work/levels" <<'PY'
import json, sys
seen = {}
for l in json.load(open(sys.argv[1]))["levels"]:
    seen.setdefault(l["environment"], l["level"])
for env, level in seen.items():
    print(env, level)
PY
while read -r env level; do
  cat > "$work/script.txt" <<SCRIPT
frames 30
start
wait 1
screenshot $out/${env}_plain.png
zoom
aim enemy_soldier
wait 0.3
screenshot $out/${env}_scope.png
quit
SCRIPT
  "$game" --headless --seed 1 --level "$level" --data-dir "$work/store-$env" --exec "$work/script.txt" > /dev/null 2>&1
  echo "$env (level $level): $out/${env}_plain.png, $out/${env}_scope.png"
done < "$work/levels"

# The store is written by a first run, so the menu opens on it as on a later day's start.
cat > "$work/progress.txt" <<SCRIPT
store set first_time int 1
store set levels_unlocked int 8
store set stars_value1 text 03212312
quit
SCRIPT
cat > "$work/menu.txt" <<SCRIPT
press play_btn
frames 70
press mission_1
frames 70
screenshot $out/level_selection_stars.png
quit
SCRIPT
for script in progress menu; do
  "$game" --headless --seed 1 --data-dir "$work/store-menu" --exec "$work/$script.txt" > /dev/null 2>&1
done
echo "level selection: $out/level_selection_stars.png"

# The left-handed HUD in play, and the coin pack's reward dialog in English over the menu.
cat > "$work/left.txt" <<SCRIPT
store set left_handed int 1
level 1
frames 30
start
wait 1
screenshot $out/left_handed_hud.png
quit
SCRIPT
"$game" --headless --seed 1 --level 1 --data-dir "$work/store-left" --exec "$work/left.txt" > /dev/null 2>&1
echo "left-handed HUD: $out/left_handed_hud.png"
cat > "$work/reward.txt" <<SCRIPT
frames 5
press english_btn
frames 5
press add_coins_btn
frames 40
press coin_pack_1/buy_btn
frames 5
screenshot $out/reward_dialog.png
quit
SCRIPT
"$game" --headless --seed 1 --data-dir "$work/store-reward" --exec "$work/reward.txt" > /dev/null 2>&1
echo "reward dialog: $out/reward_dialog.png"

# The contact sheet of the soldier, vehicle and prop models.
SDL_VIDEODRIVER=offscreen "$root/build/release/tools/model_sheet/model_sheet" "$out/models.png"
