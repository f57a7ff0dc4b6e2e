#!/usr/bin/env bash
# starvault-server under faults, on loopback, in a temporary folder:
# 1. On SQLite and on Redis: clients submit for 8 s while the server is killed with SIGKILL twice
#    and started again on the same port each time; afterwards every acknowledged submit must be on
#    the board with its score.
# 2. Slow-client floods, 32 and SLOW clients of each kind (a head that never ends, a body short of
#    its length, a chunked body, a head past the limit; each goes on a byte at a time) must not keep
#    other clients from being served nor /health from answering within 100 ms: the clients'
#    throughput and latency alone and during each flood are printed.
# 3. A second server on a port in use exits 1 naming the port.
# Exits 1 when an acknowledged submit is missing, the clients were not served during a flood or a
# second server started.
# Usage: bash scripts/server-kill-test.sh [SLOW]     (default 512 slow clients)
set -euo pipefail
cd "$(dirname "$0")/.."
slow="${1:-512}"
bash scripts/setup.sh test redis
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTARVAULT_SANITIZE=OFF -DSTARVAULT_BENCH=ON >/dev/null
cmake --build "$build" --target starvault-server starvault-faults

# shellcheck source=scripts/server-sandbox.sh
source scripts/server-sandbox.sh
write_config

server_pid=
# Starts the server on PORT with the store arguments; waits until it listens.
start_server() {
  local port=$1
  shift
  ./$build/src/starvault-server --port "$port" --config "$work/config.json" "$@" >>"$work/server.log" 2>&1 &
  server_pid=$!
  pids+=("$server_pid")
  for _ in $(seq 200); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/health', timeout=1)" \
      2>/dev/null && return 0
    sleep 0.02
  done
  echo "the server did not start:" >&2
  tail -5 "$work/server.log" >&2
  return 1
}

status=0
# Submits for 8 s on the store given by the arguments, killing and restarting the server twice.
kill_run() {
  local name=$1
  shift
  local port
  port=$(free_port)
  echo "== $name: submits while the server is killed with SIGKILL at 2.5 s and 5 s"
  start_server "$port" "$@"
  ./$build/bench/starvault-faults submit --port "$port" --clients 8 --seconds 8 &
  local load=$!
  for at in 1 2; do
    sleep 2.5
    kill -KILL "$server_pid"
    wait "$server_pid" 2>/dev/null || true
    echo "killed the server ($at); starting it again"
    start_server "$port" "$@"
  done
  wait "$load" || status=1
  kill -TERM "$server_pid"
  wait "$server_pid" 2>/dev/null || true
}

kill_run SQLite --data "$work/sqlite"
if command -v redis-server >/dev/null; then
  redis_port=$(free_port)
  redis-server --port "$redis_port" --bind 127.0.0.1 --save "" --appendonly no --dir "$work" >/dev/null &
  pids+=($!)
  for _ in $(seq 100); do redis-cli -p "$redis_port" ping >/dev/null 2>&1 && break; sleep 0.05; done
  kill_run Redis --redis "127.0.0.1:$redis_port" --data "$work/redis"
else
  echo "redis-server is not installed: the Redis run is skipped"
  status=1
fi

port=$(free_port)
start_server "$port" --data "$work/flood"
for kind in head body chunk bighead; do
  for count in 32 "$slow"; do
    echo "== slow-client flood: $count slow clients ($kind) against 8 readers of the board"
    ./$build/bench/starvault-faults flood --port "$port" --slow "$count" --kind "$kind" --clients 8 --seconds 2 ||
      status=1
  done
done

echo "== a second server on the same port"
second=0
timeout 5 ./$build/src/starvault-server --port "$port" --config "$work/config.json" --data "$work/second" \
  >"$work/second.out" 2>&1 || second=$?
if [ "$second" -eq 1 ] && grep "cannot listen on port $port" "$work/second.out"; then
  echo "refused, as it should be"
else
  echo "a second server on port $port was not refused (exit $second):"
  cat "$work/second.out"
  status=1
fi
exit "$status"
