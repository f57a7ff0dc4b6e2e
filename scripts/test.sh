#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan (warnings are errors), runs every
# test, packages that build as Debian packages and installs, runs and removes them
# (scripts/check-packages.sh), then runs each fuzz program briefly (scripts/fuzz.sh, FUZZ_SECONDS
# each, default 10) so that a regression fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test redis package
jobs=$(nproc)
# -O1 with line tables only: what the sanitizers need for their stack traces, and the build takes
# about half the time of -O2 -g on a small CI machine.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTARVAULT_SANITIZE=ON -DSTARVAULT_TESTS=ON -DSTARVAULT_BENCH=OFF \
  -DSTARVAULT_WERROR=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" >/dev/null
cmake --build build-test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 600
PACKAGE_BUILD_DIR=build-test bash scripts/package.sh
bash scripts/check-packages.sh build-test
bash scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
