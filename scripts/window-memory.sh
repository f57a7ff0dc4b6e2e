#!/usr/bin/env bash
# The window's own memory: starts a bare SDL window of the game's size and then the game's window
# (the slot scene) on one X server of their own (Xvfb) with the same video driver, lets each run
# for a few seconds and prints their resident memory and the difference. Mesa's software OpenGL
# driver (llvmpipe) draws for both, as on a machine without a graphics card, through the renderer
# the window picks; `--renderer NAME` makes both use SDL's renderer NAME instead (opengl,
# opengles2 or software; `--software-renderer` is `--renderer software`).
# Usage: bash scripts/window-memory.sh [--renderer NAME | --software-renderer] [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
render_driver=
case "${1:-}" in
  --software-renderer) render_driver=software; shift ;;
  --renderer) render_driver="${2:?--renderer needs a name}"; shift 2 ;;
esac
seconds="${1:-5}"
build="${2:-build-bench}"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTARVAULT_SANITIZE=OFF -DSTARVAULT_BENCH=ON \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j 3 --target starvault starvault-bare-window >/dev/null

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
unset SDL_RENDER_DRIVER
[ -n "$render_driver" ] && export SDL_RENDER_DRIVER="$render_driver"

# Runs a program for `seconds` and sets `mb` and `peak_mb` to its resident memory and its peak, and
# `anon_mb` to the anonymous part of it (heap, textures, the driver's compiled shaders: all but the
# pages of the program's and the libraries' files). It runs in this shell (not in a $(...)
# subshell), so the clean-up knows the program's id.
mb=
peak_mb=
anon_mb=
resident() {
  "$@" >"$work/out.log" 2>&1 &
  app_pid=$!
  sleep "$seconds"
  if ! kill -0 "$app_pid" 2>/dev/null; then
    echo "it stopped early:" >&2
    cat "$work/out.log" >&2
    exit 1
  fi
  read -r mb peak_mb < <(awk '/^VmRSS|^VmHWM/ { kb[$1] = $2 }
    END { printf "%.1f %.1f\n", kb["VmRSS:"] / 1024, kb["VmHWM:"] / 1024 }' "/proc/$app_pid/status")
  anon_mb=$(awk '/^Anonymous:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$app_pid/smaps_rollup")
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

game=("$build/src/starvault" --data-dir "$work/player" --scene Reelhaven --seed 1 --offline)
export XDG_CACHE_HOME="$work/cache"
resident "$build/bench/starvault-bare-window"
bare=$mb bare_peak=$peak_mb bare_anon=$anon_mb
# The bare window prints the renderer SDL picked; the game's window picks the same way.
picked=$(sed -n 's/^renderer //p' "$work/out.log")
resident "${game[@]}"
cold=$mb cold_peak=$peak_mb cold_anon=$anon_mb
resident "${game[@]}"
warm=$mb warm_peak=$peak_mb warm_anon=$anon_mb
echo "resident memory after ${seconds} s on SDL's renderer \"${picked:-?}\" (Mesa llvmpipe draws for OpenGL), MB (peak in brackets)"
printf '  bare SDL window               %7.1f  (%.1f)\n' "$bare" "$bare_peak"
above() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f", a - b }'; }
printf '  game, art cache empty         %7.1f  (%.1f)  %s above the bare window\n' "$cold" "$cold_peak" "$(above "$cold" "$bare")"
printf '  game, art from the cache      %7.1f  (%.1f)  %s above the bare window\n' "$warm" "$warm_peak" "$(above "$warm" "$bare")"
echo "of which anonymous memory (the rest: pages of the program's and the libraries' files), MB"
printf '  bare SDL window               %7.1f\n' "$bare_anon"
printf '  game, art cache empty         %7.1f  %s above the bare window\n' "$cold_anon" "$(above "$cold_anon" "$bare_anon")"
printf '  game, art from the cache      %7.1f  %s above the bare window\n' "$warm_anon" "$(above "$warm_anon" "$bare_anon")"
