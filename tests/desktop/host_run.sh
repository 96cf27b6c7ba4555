#!/bin/sh
# Runs the host headless for 300 frames as fast as they come into a fresh data folder, with its
# built-in local servers, as far as the login screen. The last frame must be written as a PNG, no
# picture or sound may be missing, the local servers must have kept their store in the data folder
# and ended with the host, and the run must leave no crash dump. A second run of 60 frames at the
# frame rate must take their second (the start alone takes well under one).
set -eu
host="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$host" --headless --fast --frames 300 --screenshot "$data/login.png" --data "$data" >"$data/out.log" 2>&1 || {
  cat "$data/out.log"; exit 1; }
head -c 8 "$data/login.png" | od -An -tx1 | grep -q '89 50 4e 47 0d 0a 1a 0a' || { echo "no PNG written"; exit 1; }
if grep -i "not found\|cannot load" "$data/out.log"; then
  echo "the run named missing files"; exit 1
fi
grep -q "local web service at http://127.0.0.1:" "$data/out.log" || { cat "$data/out.log"; echo "no local servers"; exit 1; }
grep -q "quintara_local_server: stopped" "$data/out.log" || { echo "the local servers did not stop"; exit 1; }
[ -s "$data/local-server.sqlite" ] || { echo "no player store in the data folder"; exit 1; }

start=$(date +%s%N)
"$host" --headless --frames 60 --data "$data" >"$data/paced.log" 2>&1 || { cat "$data/paced.log"; exit 1; }
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed_ms" -ge 900 ] || { echo "60 headless frames took $elapsed_ms ms, not their second"; exit 1; }
if ls "$data"/app/*.dmp >/dev/null 2>&1; then
  echo "the runs left a crash dump:"; ls "$data"/app/*.dmp; exit 1
fi
echo "ok"
