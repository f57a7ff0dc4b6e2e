#!/usr/bin/env bash
# Installs what is missing, builds an optimised game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTARVAULT_TESTS=OFF -DSTARVAULT_BENCH=OFF >/dev/null
cmake --build build-release --target starvault
exec ./build-release/src/starvault "$@"
