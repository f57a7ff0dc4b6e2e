#!/usr/bin/env bash
# Installs the Debian 12 packages a task needs, when some are missing. Name the tasks:
#   play     the compiler, CMake and the libraries the game and the server build with (default)
#   test     adds GoogleTest, Google Benchmark, clang with its fuzzing runtime, the validators,
#            the deployment test's nginx, openssl and systemd, and chromium for the leaderboard
#            page's browser test
#   redis    adds the Redis server, for the tests of the Redis store (they are skipped without it)
#   package  adds the tools that build the Debian packages (dpkg-shlibdeps)
# STARVAULT_SKIP_SETUP=1 skips it: install the packages yourself (README, "Build by hand").
set -euo pipefail
if [ -n "${STARVAULT_SKIP_SETUP:-}" ]; then
  exit 0
fi

play=(g++ make cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libfontconfig-dev fonts-dejavu-core libimgui-dev libbox2d-dev libbullet-dev libsqlite3-dev libcurl4-openssl-dev
  libcpp-httplib-dev libssl-dev nlohmann-json3-dev libcli11-dev libfmt-dev libhiredis-dev)
test=(libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev clang libclang-rt-14-dev desktop-file-utils appstream
  groff-base python3
  nginx openssl systemd  # the deployment test: the TLS proxy, its certificate, systemd-analyze
  chromium)  # the leaderboard page's browser test (headless)
redis=(redis-server)
package=(dpkg-dev file)

wanted=()
for task in "${@:-play}"; do
  case "$task" in
    play) wanted+=("${play[@]}") ;;
    test) wanted+=("${play[@]}" "${test[@]}") ;;
    redis) wanted+=("${redis[@]}") ;;
    package) wanted+=("${play[@]}" "${package[@]}") ;;
    *) echo "setup.sh: unknown task '$task' (play, test, redis, package)" >&2; exit 2 ;;
  esac
done

if ! command -v dpkg-query >/dev/null; then
  echo "setup.sh: not a Debian system, so nothing was checked; the Debian names of what is needed: ${wanted[*]}" >&2
  exit 0
fi
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
# One copy of each, in order.
read -r -a missing <<< "$(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++' | tr '\n' ' ')"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "setup.sh: missing ${missing[*]}; install them as root (apt-get install ${missing[*]})," \
      "or set STARVAULT_SKIP_SETUP=1 to build with what is there" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
