#!/bin/sh
# Runs the host headless for 300 frames into a fresh data folder; the last frame must be written
# as a PNG and the run must leave no crash dump.
set -eu
host="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$host" --headless --frames 300 --screenshot "$data/logo.png" --data "$data"
head -c 8 "$data/logo.png" | od -An -tx1 | grep -q '89 50 4e 47 0d 0a 1a 0a' || { echo "no PNG written"; exit 1; }
if ls "$data"/app/*.dmp >/dev/null 2>&1; then
  echo "the run left a crash dump:"; ls "$data"/app/*.dmp; exit 1
fi
echo "ok: $data/logo.png"
