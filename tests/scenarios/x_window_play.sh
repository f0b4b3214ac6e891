#!/usr/bin/env bash
# The game in a real X window, driven as a player drives it: from an empty data folder the
# English button, PLAY, MISSION 1, level 1, the weapons' NEXT, the store's PLAY and START by
# mouse clicks, each followed by what the screen shows (the panel the click led to on it, the one
# it left gone, asked through the in-game console), then the console typed into (lines with
# spaces, which must not fire) and a shot by the key and by the right button. What the run left
# in the store is then checked by a headless run. Needs Xvfb and xdotool; without them it says so
# and is skipped (77).
# Usage: x_window_play.sh SNIPER WORK_DIR
set -uo pipefail
game=$1
work=$2
for tool in Xvfb xdotool; do
  if ! command -v "$tool" > /dev/null; then
    echo "x_window_play: skipped, $tool is not installed (tools/setup.sh installs it)"
    exit 77
  fi
done
rm -rf "$work" && mkdir -p "$work"
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$game_pid" 2> /dev/null; kill "$xvfb" 2> /dev/null' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --verbose > "$work/out.txt" 2> "$work/err.txt" &
game_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --pid "$game_pid" 2> /dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "x_window_play: the game opened no window"; cat "$work/err.txt"; exit 1; }
sleep 2
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "${3:-0.6}"; }
key() { xdotool key --window "$window" "$@"; sleep 0.3; }
# Waits (up to 20 s, a loaded machine draws slowly) for the game's log to show TEXT.
wait_for() {
  for _ in $(seq 200); do grep -q "$1" "$work/err.txt" && { sleep 0.5; return 0; }; sleep 0.1; done
  echo "x_window_play: no \"$1\" after $2"
  exit 1
}
# A line typed into the console (spaces and all, never to the rifle), then Esc, which closes it
# and does not pause.
console() {
  key grave
  xdotool type --window "$window" --delay 10 "$1"
  key Return
  key Escape
}
# What the screen shows after STEP: each CHECK ("shown NAME", "hidden NAME", "mode 0"...) typed
# into the console as "expect CHECK", its answer waited for before the next line (the lines of
# one slow frame would run together); anything but "ok" ends the run, so a click that landed on
# nothing is told at once.
expect_screen() {
  local step=$1 check line before answer
  shift
  key grave
  for check in "$@"; do
    line="console: expect $check: "
    before=$(grep -cF "$line" "$work/err.txt")
    xdotool type --window "$window" --delay 10 "expect $check"
    xdotool key --window "$window" Return
    answer=""
    for _ in $(seq 100); do
      [ "$(grep -cF "$line" "$work/err.txt")" -gt "$before" ] && { answer=$(grep -F "$line" "$work/err.txt" | tail -1); break; }
      sleep 0.1
    done
    if [ "${answer##*: }" != "ok" ]; then
      echo "x_window_play: after $step, \"expect $check\" answered: ${answer:-nothing}"
      exit 1
    fi
  done
  key Escape
}
expect_screen "the start" "shown languages_panel" "hidden main_menu_panel"
click 640 330        # English, on the language list
expect_screen "English" "shown main_menu_panel" "hidden languages_panel"
click 640 340 3      # PLAY (the loading cover stays a second)
expect_screen "PLAY" "shown mission_selection_panel" "hidden main_menu_panel"
click 280 380
wait_for "任务选择界面" "MISSION 1"
sleep 1.5            # its loading cover
expect_screen "MISSION 1" "shown level_selection_panel" "hidden mission_selection_panel"
click 136 250
wait_for "关卡选择" "level 1"
sleep 1.5
expect_screen "level 1" "shown Weapon_Selection" "hidden level_selection_panel"
click 1160 660       # the weapons' NEXT
expect_screen "the weapons' NEXT" "shown store_panel" "hidden Weapon_Selection"
click 1160 660       # the store's PLAY: the mission loads
wait_for "游戏开始" "the store's PLAY"
sleep 2
expect_screen "the store's PLAY" "shown start_panel" "hidden ingame_penel" "mode -1"
click 640 440
wait_for "voice: " "START"
expect_screen "START" "shown ingame_penel" "hidden start_panel" "mode 0" "shown bullet_3"
console "store set typed int 7"
key space            # the shot by key
sleep 3              # the bolt is worked before the next one
expect_screen "the shot by Space" "hidden bullet_3" "mode 0"
xdotool mousemove --window "$window" 640 300 click 3   # and by the right button
sleep 1
expect_screen "the shot by the right button" "hidden bullet_2"
key grave
xdotool type --window "$window" --delay 20 "quit"
key Return
for _ in $(seq 50); do kill -0 "$game_pid" 2> /dev/null || break; sleep 0.1; done
cat > "$work/check.txt" <<SCRIPT
expect store language_selected 1
expect store first_time 1
expect store typed 7
SCRIPT
if ! "$game" --headless --data-dir "$work/data" --exec "$work/check.txt" > "$work/check.txt.out" 2>&1; then
  cat "$work/check.txt.out"
  echo "x_window_play: the store is not what the clicks and keys should have left"
  exit 1
fi
echo "x_window_play: played in a real window, the store as the player left it"
