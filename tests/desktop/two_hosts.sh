#!/bin/sh
# Two clients at one table: one local server run alone, two hosts (two guests, each with its own data
# folder) playing by injected touches, headless and stepping fast. Both must end well, the second must
# have sat down at the first one's table and played its hands against it, and the dealer must have
# found nothing to object to.
set -eu
host="$1"
server="$2"
work="$(mktemp -d)"
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/server" "$work/a" "$work/b"
"$server" --port 0 --data "$work/server" >"$work/server.out" 2>"$work/server.log" &
server_pid=$!
url=""
for _ in $(seq 1 600); do
  url="$(sed -n 's/^web service //p' "$work/server.out")"
  [ -n "$url" ] && break
  kill -0 "$server_pid" 2>/dev/null || { cat "$work/server.log"; echo "the local server ended"; exit 1; }
  sleep 0.1
done
[ -n "$url" ] || { cat "$work/server.log"; echo "the local server did not listen"; exit 1; }
# The first host sits down, then the second starts; the first plays long enough (twelve hands, many
# times what a host needs to reach a table) for the second to join it and play its two hands there.
start_host() {
  "$host" --headless --fast --play "$2" --web-service "$url" --data "$work/$1" --shots "$work/$1/shots" \
    >"$work/$1.log" 2>&1 &
  eval "pid_$1=\$!"
}
start_host a 12
for _ in $(seq 1 1200); do
  grep -q "local game server: table [0-9]* for player" "$work/server.log" && break
  kill -0 "$pid_a" 2>/dev/null || break
  sleep 0.1
done
start_host b 2
status=0
for name in a b; do
  eval "pid=\$pid_$name"
  wait "$pid" || { echo "host $name failed:"; cat "$work/$name.log"; status=1; }
done
[ "$status" -eq 0 ] || { cat "$work/server.log"; exit 1; }
for name in a:12 b:2; do
  grep -q "play-through: ${name#*:} hands played, back in the lobby" "$work/${name%:*}.log" || {
    cat "$work/${name%:*}.log"; echo "host ${name%:*} did not play its hands"; exit 1; }
done
grep -q "local game server: player [0-9]* joins a table" "$work/server.log" || {
  cat "$work/server.log"; echo "the second player did not sit at the first one's table"; exit 1; }
shared=$(grep -c "local game server: hand [0-9]* at table [0-9]* played by [0-9]*, [0-9]*" "$work/server.log" || true)
[ "$shared" -ge 2 ] || { cat "$work/server.log"; echo "$shared hands had both players, not the second one's two"; exit 1; }
if grep "local game server: problem\|local game server: request" "$work/server.log"; then
  echo "the dealer objected"; exit 1
fi
echo "ok: two hosts, one table, $shared hands together"
