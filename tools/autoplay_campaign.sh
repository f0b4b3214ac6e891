#!/usr/bin/env bash
# The sanitizer campaign: levels played headless by the built-in player (--autoplay) in the
# sanitizers build (ASan + UBSan) and in the release build; each level's JSON line must be
# clean of sanitizer reports and the same in both builds, whatever fields it holds. Each level
# must also be won: one the built-in player loses is played again in the release build with
# seeds 8 and 9, and a level won with none of the three fails the campaign ("never won").
#   tools/autoplay_campaign.sh [STRIDE [FIRST [FRAMES]]]
# plays levels FIRST, FIRST + STRIDE, ... up to 90 (every level by default), each for at most
# FRAMES frames of 1/60 s (36000, ten minutes of play, by default: a mission cut short ends
# "unfinished", which both builds must still agree on; under the full ten minutes a mission
# cut short is not judged won or lost). Both builds must exist (tools/test.sh
# release, tools/test.sh sanitizers). Runs use every core.
set -euo pipefail
cd "$(dirname "$0")/.."

stride=${1:-1}
first=${2:-1}
frames=${3:-36000}
seed=7

release=build/release/app/sniper
sanitizers=build/sanitizers/app/sniper
for exe in $release $sanitizers; do
  [ -x $exe ] || { echo "missing $exe: build it first (tools/test.sh)"; exit 1; }
done
runs=build/campaign
rm -rf $runs
mkdir -p $runs

source tools/autoplay_runs.sh
# Plays one level in one build: the JSON line to $runs/BUILD-LEVEL.json, the rest beside it.
play() {
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    play_mission "build/$1/app/sniper" "$runs/$1-$2" "$2" $seed $frames
}
export -f play
export runs seed frames

levels=$(seq "$first" "$stride" 90)
start=$(date +%s)
for level in $levels; do echo "sanitizers $level"; echo "release $level"; done |
  run_in_parallel "$(nproc 2>/dev/null || echo 2)" play

full_frames=36000
result_of() { sed -n 's/.*"result":"\([a-z]*\)".*/\1/p' "$1"; }
# Whether LEVEL is won with seed 7 or, played again in the release build, with seed 8 or 9;
# prints the results it saw. A mission cut short under the full frame cap is not judged.
won_once() {
  local level=$1 results seed result
  result=$(result_of $runs/release-$level.json)
  results=$result
  for seed in 8 9; do
    [ "$result" = won ] && break
    [ "$result" = unfinished ] && [ "$frames" -lt $full_frames ] && { echo "$results (cut short: not judged)"; return 0; }
    play_mission $release "$runs/release-$level-seed-$seed" "$level" $seed "$frames"
    result=$(result_of "$runs/release-$level-seed-$seed.json")
    results="$results, $result"
  done
  echo "$results"
  [ "$result" = won ] || { [ "$result" = unfinished ] && [ "$frames" -lt $full_frames ]; }
}

failed=0 count=0
for level in $levels; do
  count=$((count + 1))
  san=$runs/sanitizers-$level rel=$runs/release-$level
  if [ "$(cat $san.status)" != 0 ] || grep -q -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' $san.log; then
    echo "level $level: the sanitizers build failed (exit $(cat $san.status)); see $san.log"
    grep -m3 -E 'ERROR:|runtime error:' $san.log || true
    failed=1
  elif [ "$(cat $rel.status)" != 0 ] || [ ! -s $rel.json ]; then
    echo "level $level: the release build failed (exit $(cat $rel.status)); see $rel.log"
    failed=1
  elif ! cmp -s $san.json $rel.json; then
    echo "level $level: the builds disagree"
    echo "  sanitizers: $(cat $san.json)"
    echo "  release:    $(cat $rel.json)"
    failed=1
  elif ! results=$(won_once "$level"); then
    echo "level $level: never won (seeds 7, 8, 9: $results); see $rel.log"
    failed=1
  fi
done
echo "autoplay campaign: $count levels (from $first by $stride), seed $seed, $(($(date +%s) - start)) s:" \
  "$([ $failed -eq 0 ] && echo "clean, the same in both builds and every level won" || echo FAILED)"
exit $failed
