#!/usr/bin/env bash
# A thousand kills: headless games play the slot, the bonus games, the card gamble, the fortune
# wheel and the cascading slot (the QA scenarios below, in turn) and are killed with SIGKILL at
# random moments; after each kill the store is opened as the next start would open it and checked:
# it opens without a complaint, every key reads as its type and range, and the balance is the last
# one the game logged as written (or the very next write of a whole run, when the kill fell between
# the write and its log line). Prints kills, clean opens, mismatches and quarantined files; exits 1
# when any kill failed, keeping that player's folder.
# Usage: bash scripts/kill-test.sh [KILLS] [JOBS]     (defaults: 1000 kills, one game per core)
# KILL_SEED=S repeats the kill moments of an earlier run. KILL_BUILD_DIR names a build folder that is
# already configured (the sanitizer build, say), used as it is; by default a Release build in
# build-kill is made.
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-1000}"
jobs="${2:-$(nproc)}"
build="${KILL_BUILD_DIR:-build-kill}"
bash scripts/setup.sh test
if [ -z "${KILL_BUILD_DIR:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTARVAULT_SANITIZE=OFF -DSTARVAULT_TESTS=ON -DSTARVAULT_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target starvault starvault-kill-runner

work=$(mktemp -d)
echo "players' folders under $work"
plays=(reelhaven_spin reelhaven_long_run gamble memory_bonus horserace_bonus wheel_visit dice_bonus dropverer_spin)
scripts=()
for p in "${plays[@]}"; do scripts+=("tests/scenarios/$p.qa"); done
seed_args=()
if [ -n "${KILL_SEED:-}" ]; then seed_args=(--seed "$KILL_SEED"); fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
status=0
"$build/tests/starvault-kill-runner" --game "$build/src/starvault" --work "$work" --kills "$kills" \
  --jobs "$jobs" "${seed_args[@]}" "${scripts[@]}" || status=$?
# Only failed kills leave a folder; keep those for a look, drop the rest.
if [ "$status" -eq 0 ]; then rm -rf "$work"; fi
exit "$status"
