# shellcheck shell=bash
# The runner shared by the autoplay campaign and the campaign report (sourced, not run):
# play_mission plays one level (or with KIND "contract", one contract) headless with the
# built-in player and keeps what it printed.
#   play_mission GAME OUT LEVEL SEED FRAMES [KIND]
# GAME is the game's executable; OUT is a path prefix, and the run leaves
#   OUT.out     standard output          OUT.log   standard error
#   OUT.status  the exit status          OUT.json  the mission's JSON line (empty when none)
#   OUT.wall    the run's wall time in seconds
# and its progress store in OUT-data (a fresh one: whatever was there is removed first).
# Runs are independent, so callers spread them over cores with run_in_parallel.

play_mission() {
  local game=$1 out=$2 level=$3 seed=$4 frames=$5 kind=${6:-level}
  rm -rf "$out-data"
  local start=${EPOCHREALTIME/[.,]/}
  local status=0
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$game" --headless --autoplay "--$kind" "$level" --seed "$seed" --frames "$frames" --data-dir "$out-data" \
    >"$out.out" 2>"$out.log" || status=$?
  local micros=$((${EPOCHREALTIME/[.,]/} - start))
  echo $status >"$out.status"
  printf '%d.%06d\n' $((micros / 1000000)) $((micros % 1000000)) >"$out.wall"
  grep '^{' "$out.out" | tail -1 >"$out.json" || true
}

# Runs `CALLBACK WORD...` for each line of standard input, JOBS at a time. CALLBACK is a shell
# function; it and every variable it reads must be exported (export -f, export).
run_in_parallel() {
  local jobs=$1 callback=$2
  export -f play_mission
  xargs -P "$jobs" -L 1 bash -c "$callback"' "$0" "$@"'
}
