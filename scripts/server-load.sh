#!/usr/bin/env bash
# Measures starvault-server under load on this machine: rank lookups, top-18 reads and submits
# from many concurrent clients, on SQLite, on Redis, and on two server processes sharing one
# Redis. Everything runs on loopback, in a temporary folder, for a few seconds per figure.
# The servers and the load clients are pinned to STARVAULT_LOAD_CPUS (default the first four
# cores: two for the servers, two for the clients) so that a run leaves the rest of the machine
# alone and the figures compare between machines.
# Usage: bash scripts/server-load.sh [SECONDS] [CLIENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
clients="${2:-32}"
bash scripts/setup.sh test redis
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTARVAULT_SANITIZE=OFF -DSTARVAULT_BENCH=ON \
  "${launcher[@]}" >/dev/null
cmake --build build-bench -j 3 --target starvault-server starvault-load

cpus="${STARVAULT_LOAD_CPUS:-0,1,2,3}"
IFS=, read -r -a cpu_list <<<"$cpus"
half=$(( (${#cpu_list[@]} + 1) / 2 ))
server_cpus=$(IFS=,; echo "${cpu_list[*]:0:$half}")
client_cpus=$(IFS=,; echo "${cpu_list[*]:$half}")
client_cpus="${client_cpus:-$server_cpus}"
echo "servers on cores $server_cpus, clients on cores $client_cpus"

# shellcheck source=scripts/server-sandbox.sh
source scripts/server-sandbox.sh
# cpp-httplib keeps a worker on each kept-alive connection, so every client needs one.
threads=$(( clients > 16 ? clients : 16 ))
write_config "\"threads\": $threads"

# Starts a server with the given extra arguments and sets server_port to its port. It runs in
# this shell (not in a $(...) subshell), so that its process id reaches `pids` and the clean-up.
server_port=
start_server() {
  local name=$1
  shift
  taskset -c "$server_cpus" ./build-bench/src/starvault-server --port 0 --config "$work/config.json" "$@" >"$work/$name.out" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 100); do
    grep -q "listening on" "$work/$name.out" && break
    sleep 0.05
  done
  server_port=$(sed -n 's/.*listening on http:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/$name.out")
  [ -n "$server_port" ] || { echo "the server $name did not start" >&2; exit 1; }
}

load() {
  taskset -c "$client_cpus" ./build-bench/bench/starvault-load --seconds "$seconds" --clients "$clients" "$@"
}

# Each store: as fast as answers come, then paced at the targets (20,000 lookups/s, 5,000
# submits/s), where the p99 is the figure that counts.
measure() {
  load "$@" --mode lookup
  load "$@" --mode top
  load "$@" --mode submit
  load "$@" --mode lookup --rate 20000
  load "$@" --mode submit --rate 5000
}

echo "== SQLite, one server"
start_server sqlite --data "$work/sqlite"
measure --port "$server_port"

if command -v redis-server >/dev/null; then
  redis_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  taskset -c "$server_cpus" redis-server --port "$redis_port" --bind 127.0.0.1 --save "" --appendonly no --dir "$work" >/dev/null &
  pids+=($!)
  for _ in $(seq 100); do redis-cli -p "$redis_port" ping >/dev/null 2>&1 && break; sleep 0.05; done
  echo "== Redis, one server"
  start_server redis1 --redis "127.0.0.1:$redis_port" --data "$work/r1"
  port=$server_port
  measure --port "$port"
  echo "== Redis, two servers"
  start_server redis2 --redis "127.0.0.1:$redis_port" --data "$work/r2"
  measure --port "$port" --port "$server_port"
else
  echo "redis-server is not installed: Redis figures skipped"
fi

# Every server and Redis this run started stops on SIGTERM; none may be left behind.
for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
left=0
for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && left=$((left + 1)); done
echo "processes left running after the run: $left"
[ "$left" -eq 0 ]
