#!/usr/bin/env bash
# The campaign report: levels played headless by the built-in player (--autoplay) for several
# seeds, many runs at a time, then a table, pictures and a summary of how each level played.
#   tools/campaign_report.sh [--seeds 1,2,3] [--levels 1-90] [--jobs N] [--out DIR]
#                            [--frames N] [--game EXE] [--contracts 1-16]
# --levels and --seeds take lists of numbers and ranges ("1-3,10,61-90"); --jobs defaults to
# the number of cores; --contracts the contracts played with the same seeds (0: none); --frames caps each mission (36000, ten minutes of play, by default: a
# mission cut short is "unfinished"); --game is the executable (build/release/app/sniper).
# DIR (build/campaign-report by default) receives campaign.csv, win_rate.png, damage.png,
# mission_length.png, overview.png (the three stacked), summary.txt (with the levels that break
# the difficulty curve) and the economy page: economy.txt, economy.csv and economy.png, the coins
# earned level by level beside the game's prices (prices.csv), and the contracts' table and
# picture (contracts.csv, contracts.png); each run's output and log stay in DIR/runs. Exits 1 when a run failed (named on standard error), 2 on bad arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

seeds=1,2,3 levels=1-90 contracts=1-16 jobs=$(nproc 2>/dev/null || echo 2) out="$root/build/campaign-report" frames=36000
game="$root/build/release/app/sniper"

usage() { printf 'campaign_report: %s\nusage:\n' "$1" >&2; sed -n '4,5s/^# //p' "$0" >&2; exit 2; }

# Expands "1-3,7" to "1 2 3 7"; every number must lie in [LOW, HIGH].
expand() {
  local name=$1 list=$2 low=$3 high=$4 part first last
  local IFS=,
  for part in $list; do
    [[ $part =~ ^([0-9]+)(-([0-9]+))?$ ]] || usage "$name: \"$part\" is not a number or a range"
    first=$((10#${BASH_REMATCH[1]})) last=$((10#${BASH_REMATCH[3]:-${BASH_REMATCH[1]}}))
    ((low <= first && first <= last && last <= high)) || usage "$name: \"$part\" is outside $low-$high"
    seq "$first" "$last"
  done
}

# Each option sets the variable of its name.
while (($#)); do
  case $1 in
    --seeds | --levels | --contracts | --jobs | --out | --frames | --game) ;;
    *) usage "unknown option $1" ;;
  esac
  (($# >= 2)) || usage "$1 needs a value"
  printf -v "${1#--}" %s "$2"
  shift 2
done
[[ $jobs =~ ^[1-9][0-9]*$ ]] || usage "--jobs: \"$jobs\" is not a positive number"
[[ $frames =~ ^[1-9][0-9]*$ ]] || usage "--frames: \"$frames\" is not a positive number"
level_list=$(expand --levels "$levels" 1 90) || exit 2
seed_list=$(expand --seeds "$seeds" 0 4294967295) || exit 2
contract_list=""
[ "$contracts" = 0 ] || contract_list=$(expand --contracts "$contracts" 1 99) || exit 2
[ -x "$game" ] || { echo "campaign_report: no game at $game: build it first (tools/test.sh release)" >&2; exit 1; }

source "$root/tools/autoplay_runs.sh"
runs=$out/runs
rm -rf "$runs"
mkdir -p "$runs"
# Plays one level with one seed into $runs/level-L-seed-S.*; its store is not kept.
play() {
  play_mission "$game" "$runs/level-$1-seed-$2" "$1" "$2" "$frames"
  rm -rf "$runs/level-$1-seed-$2-data"
}
# The same for contract C with seed S, into $runs/contract-C-seed-S.*.
play_contract() {
  play_mission "$game" "$runs/contract-$1-seed-$2" "$1" "$2" "$frames" contract
  rm -rf "$runs/contract-$1-seed-$2-data"
}
export -f play play_contract
export game runs frames

start=${EPOCHREALTIME/[.,]/}
for level in $level_list; do
  for seed in $seed_list; do echo "$level $seed"; done
done | run_in_parallel "$jobs" play
for contract in $contract_list; do
  for seed in $seed_list; do echo "$contract $seed"; done
done | run_in_parallel "$jobs" play_contract
micros=$((${EPOCHREALTIME/[.,]/} - start))
echo "campaign report: $(wc -w <<<"$level_list") levels x $(wc -w <<<"$seed_list") seeds played in" \
  "$((micros / 1000000)).$((micros / 100000 % 10)) s with $jobs jobs" >&2

# The prices the game's menus show, from its "prices" console command.
printf 'prices\nquit\n' >"$out/prices.txt"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --headless --exec "$out/prices.txt" --data-dir "$runs/prices-data" \
  2>"$runs/prices.log" | grep -E '^(kind|rifle|upgrade|item),' >"$out/prices.csv" || true
rm -rf "$runs/prices-data" "$out/prices.txt"

# Debian's own python, where its matplotlib is installed (tools/setup.sh), before any other.
python=/usr/bin/python3
[ -x $python ] || python=python3
$python -B "$root/tools/report/campaign_report.py" "$runs" "$out" "$out/prices.csv" "$root/content/data/contracts.json"
