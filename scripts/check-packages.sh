#!/usr/bin/env bash
# Installs the Debian packages scripts/package.sh built, with apt-get as a user would; runs the
# installed programs from a folder outside the checkout (the version, the data check, a headless
# QA scenario, the server's version); removes the packages and checks that none of their files
# is left behind. Needs root or sudo.
#   bash scripts/check-packages.sh [BUILD_DIR]   (default build-package)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$root/${1:-build-package}" && pwd)
version=$(sed -n 's/^project(Starvault VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

work=$(mktemp -d)
cleanup() {
  "${sudo_cmd[@]}" apt-get remove --purge -y -qq starvault starvault-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "check-packages: $*" >&2
  exit 1
}

"${sudo_cmd[@]}" apt-get install -y -qq "$build/starvault_${version}_amd64.deb" \
  "$build/starvault-server_${version}_amd64.deb" >/dev/null
cd "$work"
[ "$(command -v starvault)" = /usr/bin/starvault ] || fail "starvault is not installed in /usr/bin"
[ "$(starvault --version)" = "starvault $version" ] || fail "starvault --version: $(starvault --version)"
starvault --check-data > check.txt || fail "starvault --check-data: $(cat check.txt)"
grep -qx "checking the data folder /usr/share/starvault" check.txt || fail "checked $(head -1 check.txt)"
starvault --headless --seed 1 --scene EngineCheck --data-dir "$work/player" --script "$root/tests/scenarios/engine_check.qa" \
  > engine_check.txt || fail "the headless QA scenario failed"
diff -u "$root/tests/scenarios/engine_check.expected" engine_check.txt || fail "the QA scenario printed otherwise"
starvault-server --help > server-help.txt || fail "starvault-server --help failed"
if grep -q -- "--version" server-help.txt; then
  server_version=$(starvault-server --version) || fail "starvault-server --version failed"
  [ "$server_version" = "starvault-server $version" ] || fail "starvault-server --version: $server_version"
else
  echo "check-packages: this starvault-server has no --version yet; checked its --help" >&2
fi

grep -qx "ExecStart=/usr/bin/starvault-server .*" /usr/lib/systemd/system/starvault-server.service ||
  fail "the server's systemd unit is missing or does not start /usr/bin/starvault-server"

dpkg -L starvault starvault-server > files.txt
"${sudo_cmd[@]}" apt-get remove --purge -y -qq starvault starvault-server >/dev/null
left=()
while read -r file; do
  # Folders such as /usr/share/icons/hicolor/16x16/apps belong to other packages too.
  if [ -e "$file" ] && [ ! -d "$file" ]; then left+=("$file"); fi
done < files.txt
for folder in /usr/share/starvault /usr/share/starvault-server /usr/share/doc/starvault /usr/share/doc/starvault-server; do
  if [ -e "$folder" ]; then left+=("$folder"); fi
done
[ ${#left[@]} -eq 0 ] || fail "left behind after removal: ${left[*]}"
echo "packages installed, ran from $work and removed cleanly: starvault $version, starvault-server $version"
