#!/usr/bin/env bash
# Installs what is missing, builds an optimised game and its backend, starts the backend on a free
# loopback port with its data in the player's data folder, plays the game against it in a window,
# and stops the backend when the game ends. The game plays on if the backend cannot start.
# STARVAULT_NO_SERVER=1 skips the backend; STARVAULT_SERVER points the game elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTARVAULT_TESTS=OFF -DSTARVAULT_BENCH=OFF >/dev/null
cmake --build build-release --target starvault starvault-server

# The player's data folder: --data-dir if given, else the game's default.
user_dir="${XDG_DATA_HOME:-$HOME/.local/share}/starvault"
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    --data-dir) user_dir="${args[i + 1]:-$user_dir}" ;;
    --data-dir=*) user_dir="${args[i]#--data-dir=}" ;;
  esac
done
mkdir -p "$user_dir"

server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill -TERM "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT

if [ -z "${STARVAULT_NO_SERVER:-}" ] && [ -z "${STARVAULT_SERVER:-}" ]; then
  # The board's private code is made once per player, readable by the player alone; the server
  # and the game both read it from this file.
  code_file="$user_dir/leaderboard-private-code"
  if [ ! -s "$code_file" ]; then
    (umask 077 && head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n' > "$code_file")
  fi
  address_file="$user_dir/server.address"
  : > "$address_file"
  # The log stays bounded: past 1 MiB it is moved to server.log.1 (replacing the older one).
  log_file="$user_dir/server.log"
  if [ -f "$log_file" ] && [ "$(stat -c %s "$log_file")" -gt 1048576 ]; then mv -f "$log_file" "$log_file.1"; fi
  ./build-release/src/starvault-server --port 0 --data "$user_dir" --log "$log_file" >"$address_file" \
    2>>"$log_file" &
  server_pid=$!
  for _ in $(seq 100); do
    grep -q "listening on" "$address_file" && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  url=$(sed -n 's/.*listening on \(http:[^ ]*\).*/\1/p' "$address_file")
  if [ -n "$url" ]; then
    echo "starvault-server: $url (log: $user_dir/server.log)"
    export STARVAULT_SERVER="$url"
  else
    echo "starvault-server did not start (see $user_dir/server.log); playing without it" >&2
    server_pid=""
  fi
fi

./build-release/src/starvault "$@"
