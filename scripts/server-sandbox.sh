# Sourced by the server scripts: a temporary folder that goes away on exit with every process
# started into `pids`, a fresh private code in the environment, and a configuration with one
# board and no write limit (extra "limits" fields may be given as the argument of write_config).
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export STARVAULT_LEADERBOARD_PRIVATE_CODE
STARVAULT_LEADERBOARD_PRIVATE_CODE=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')

write_config() {
  cat > "$work/config.json" <<JSON
{"boards": [{"publicCode": "5f3a9c0e7b2d4a61c8e09f17",
             "privateCode": {"env": "STARVAULT_LEADERBOARD_PRIVATE_CODE"}}],
 "limits": {"writesPerSecond": 1000000000, "writeBurst": 1000000000${1:+, $1}}}
JSON
}

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
