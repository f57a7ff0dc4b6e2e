#!/usr/bin/env bash
# Builds the Debian packages starvault_VERSION_amd64.deb and starvault-server_VERSION_amd64.deb in
# build-package/: an optimised build of the two programs and the icon, installed under /usr by
# CPack, the library dependencies worked out by dpkg-shlibdeps (cmake/package.cmake).
#   PACKAGE_BUILD_DIR=DIR  a build folder that is already configured, packaged as it is (CI packages
#                          its sanitizer build so as not to build the game a third time)
#   PACKAGE_JOBS=N         build jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package
build="${PACKAGE_BUILD_DIR:-build-package}"
if [ -z "${PACKAGE_BUILD_DIR:-}" ]; then
  launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTARVAULT_TESTS=OFF -DSTARVAULT_BENCH=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -j "${PACKAGE_JOBS:-$(nproc)}"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/*.deb
