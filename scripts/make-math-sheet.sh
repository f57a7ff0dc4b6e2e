#!/bin/sh
# Regenerates docs/math-MACHINE.md, the math sheet of a machine, from data/machines/MACHINE.json
# with the built game: `starvault rtp --machine MACHINE --markdown`.
# usage: scripts/make-math-sheet.sh [BUILD_DIR] [MACHINE]   (default machine: reelhaven; default
# build: the first of build-release (scripts/play.sh), build-test (scripts/test.sh) and build (by
# hand) that holds the game)
# The math test compares the committed sheet with the data, so run this after changing either.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-}
if [ -z "$build" ]; then
  for candidate in build-release build-test build; do
    if [ -x "$root/$candidate/src/starvault" ]; then
      build="$root/$candidate"
      break
    fi
  done
  build=${build:-"$root/build-release"}
fi
machine=${2:-reelhaven}
bin=${STARVAULT:-"$build/src/starvault"}
if [ ! -x "$bin" ]; then
  echo "make-math-sheet: $bin not found; build the starvault target first (or set STARVAULT)" >&2
  exit 1
fi
sheet="$root/docs/math-$machine.md"
"$bin" rtp --machine "$machine" --data "$root/data" --markdown > "$sheet.tmp"
mv "$sheet.tmp" "$sheet"
echo "wrote $sheet"
