#!/usr/bin/env bash
# Builds the libFuzzer harnesses (in the sanitizers build: clang, ASan + UBSan, the same build
# the instrumented suite runs in) and runs them, each on its own corpus in
# build/fuzz/corpus/NAME, seeded from the shipped files.
#   fuzz/run.sh [-t SECONDS] [-n EXECUTIONS] [-j WORKERS] [NAME...]
# -t: time each fuzzer runs (default 20); -n: run until this many executions instead; -j: parallel
# workers per fuzzer, sharing its corpus (default 1). Without names every harness runs, two at a
# time when -j is 1. A crash leaves its input in build/fuzz/crashes and fails the run. One line a
# fuzzer reports executions (summed over workers) and coverage (edges reached of those built).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=20 executions= workers=1
while getopts "t:n:j:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    n) executions=$OPTARG ;;
    j) workers=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

all=(content_levels_fuzz content_environment_fuzz content_skies_fuzz content_enemy_templates_fuzz content_subtitles_fuzz content_contracts_fuzz
     content_captions_fuzz content_voice_lines_fuzz
     console_script_fuzz store_open_fuzz wav_fuzz host_message_fuzz web_answer_fuzz)
names=("$@")
((${#names[@]})) || names=("${all[@]}")

echo "fuzz: building the harnesses (target fuzzers of the sanitizers preset, build/sanitizers)"
tools/setup.sh sanitizers fuzzers | sed -u 's/^/fuzz: /'
harnesses=build/sanitizers/fuzz
build=build/fuzz
mkdir -p $build/crashes $build/logs
echo "fuzz: running ${#names[@]} fuzzers, $([ -n "$executions" ] && echo "$executions executions" || echo "$seconds s") each"

seeds_of() {
  case $1 in
    content_levels_fuzz) echo content/data/levels.json ;;
    content_environment_fuzz) echo content/data/environments/*.json ;;
    content_skies_fuzz) echo content/data/skies.json ;;
    content_enemy_templates_fuzz) echo content/data/enemy_templates.json ;;
    content_subtitles_fuzz) echo content/data/subtitles.json ;;
    console_script_fuzz) echo tests/scenarios/scripts/* fuzz/seeds/console_script/* ;;
    *) echo fuzz/seeds/${1%_fuzz}/* ;;
  esac
}
dict_of() {
  case $1 in
    content_*) echo fuzz/dict/content.dict ;;
    console_script_fuzz) echo fuzz/dict/console.dict ;;
    store_open_fuzz) echo fuzz/dict/store.dict ;;
    wav_fuzz) echo fuzz/dict/wav.dict ;;
    host_message_fuzz) echo fuzz/dict/host.dict ;;
    web_answer_fuzz) echo fuzz/dict/web.dict ;;
  esac
}

# libFuzzer checks for a leak after any input that allocated more than it freed. SQLite and
# libcurl keep caches and worker threads that do so on nearly every input, which makes that
# check the whole cost; these two rely on the leak check at exit instead.
per_input_leaks() {
  case $1 in
    store_open_fuzz | web_answer_fuzz) echo 0 ;;
    *) echo 1 ;;
  esac
}

# Runs one fuzzer's workers to the end and prints its summary line; non-zero after a crash.
run_one() {
  local name=$1 corpus=$build/corpus/$1 status=0 k
  mkdir -p "$corpus"
  rm -f $build/logs/$name-*.log
  # shellcheck disable=SC2046
  cp -n $(seeds_of "$name") "$corpus"/
  local limit=(-max_total_time="$seconds")
  [ -n "$executions" ] && limit=(-runs=$(((executions + workers - 1) / workers)))
  local pids=()
  for ((k = 0; k < workers; k++)); do
    # A small quarantine keeps each worker near 200 MB; a unit slower than 60 s is a hang.
    ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:quarantine_size_mb=16 UBSAN_OPTIONS=print_stacktrace=1 \
      $harnesses/$name "$corpus" -dict="$(dict_of "$name")" -detect_leaks="$(per_input_leaks "$name")" "${limit[@]}" -timeout=60 -rss_limit_mb=2048 \
      -max_len=131072 -print_final_stats=1 -artifact_prefix=$build/crashes/$name- \
      >$build/logs/$name-$k.log 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  local runs edges built
  runs=$(cat $build/logs/$name-*.log | sed -n 's/^stat::number_of_executed_units: //p' | awk '{s += $1} END {print s + 0}')
  edges=$(cat $build/logs/$name-*.log | grep -o 'cov: [0-9]*' | awk '{if ($2 > m) m = $2} END {print m + 0}')
  built=$(sed -n 's/.*(\([0-9]*\) inline 8-bit counters).*/\1/p' $build/logs/$name-0.log | head -1)
  printf '%-30s %10s executions  %6s of %s edges  %s\n' "$name" "$runs" "$edges" "$built" \
    "$([ $status -eq 0 ] && echo ok || echo "CRASH: see $build/logs/$name-*.log")"
  return $status
}

failed=0
if [ "$workers" -eq 1 ] && [ ${#names[@]} -gt 1 ]; then
  # Two harnesses at a time: the sanitizers' overhead is per process.
  for ((i = 0; i < ${#names[@]}; i += 2)); do
    run_one "${names[i]}" & first=$!
    if ((i + 1 < ${#names[@]})); then run_one "${names[i + 1]}" || failed=1; fi
    wait $first || failed=1
  done
else
  for name in "${names[@]}"; do run_one "$name" || failed=1; done
fi
exit $failed
