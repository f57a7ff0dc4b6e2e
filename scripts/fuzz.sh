#!/usr/bin/env bash
# Builds the fuzz programs (clang, libFuzzer, AddressSanitizer, UBSan) in build-fuzz/ and runs each
# for SECONDS (default 60), one after the other. Prints per program: seconds, runs, coverage (code
# edges reached) and crashes; exits 1 when any program crashed. A crash's input is kept in
# build-fuzz/crashes/. What a run finds is kept in build-fuzz/corpus/ and is where the next starts.
#   FUZZ_TARGETS="qa_script date_time"  runs only those
#   FUZZ_PARALLEL=3                     runs that many programs at once
#   FUZZ_JOBS=N                         build jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
all=(qa_script scene_data machine_data ad_settings country_check leaderboard_answer server_requests pref_values
  date_time)
read -r -a targets <<< "${FUZZ_TARGETS:-${all[*]}}"
parallel=${FUZZ_PARALLEL:-1}

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DCMAKE_CXX_COMPILER=clang++ \
  -DSTARVAULT_FUZZ=ON -DSTARVAULT_TESTS=OFF -DSTARVAULT_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}" --target fuzz

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

# Runs one program; its log goes to $build/logs/NAME.log.
run() {
  local name=$1
  local corpus=$build/corpus/$name crashes=$build/crashes
  mkdir -p "$corpus" "$crashes" "$build/logs"
  local seeds=(tests/fuzz/"$name")
  if [ "$name" = scene_data ]; then seeds+=(data/scenes); fi
  "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$crashes/$name-" "$corpus" "${seeds[@]}" >"$build/logs/$name.log" 2>&1 || true
}

# The figures of one program's log: NAME SECONDS RUNS COVERAGE CRASHES [the crash's input].
report() {
  local name=$1 log=$build/logs/$1.log
  local runs coverage crash
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  crash=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
  printf '%-20s %8s %12s %9s %8s %s\n' "$name" "$seconds" "${runs:-?}" "${coverage:-?}" "$([ -n "$crash" ] && echo 1 || echo 0)" "$crash"
  [ -z "$crash" ] && [ -n "$runs" ]
}

pids=()
for name in "${targets[@]}"; do
  run "$name" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}"
    pids=("${pids[@]:1}")
  fi
done
wait

printf '%-20s %8s %12s %9s %8s\n' program seconds runs coverage crashes
failed=0
for name in "${targets[@]}"; do report "$name" || failed=1; done
if [ "$failed" -ne 0 ]; then
  echo "fuzzing found a crash (or a program did not run): see $build/logs/ and $build/crashes/" >&2
  exit 1
fi
