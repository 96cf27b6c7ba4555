#!/bin/sh
# The run command's scripted play-through, headless against the built-in local servers in a fresh
# data folder: a guest login, play now, one whole hand by injected touches, back to the lobby. The host
# must end well, with a picture of every stage and of the dialogs it opened on the way, and the dealer
# must have found nothing to object to.
set -eu
host="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$host" --headless --fast --play 1 --data "$data" --shots "$data/shots" >"$data/out.log" 2>&1 || {
  cat "$data/out.log"; exit 1; }
grep -q "play-through: 1 hand played, back in the lobby" "$data/out.log" || { cat "$data/out.log"; exit 1; }
for stage in login lobby user-panel avatar settings rules-pineapple-2 rules-royalties store friends-page-4 \
    missions-tab-3 private-rooms hand-1-round-1 hand-1-round-3 hand-1-result table-result-detail table-hand-types \
    table-gift table-chat table-settings table-back-menu back-menu lobby-again; do
  ls "$data/shots/"*"-$stage.png" >/dev/null 2>&1 || { echo "no picture of $stage"; ls "$data/shots"; exit 1; }
done
if grep -i "not found\|cannot load\|local game server: problem\|local game server: request" "$data/out.log"; then
  echo "the run named missing files or broken requests"; exit 1
fi
grep -q "quintara_local_server: stopped" "$data/out.log" || { echo "the local servers did not stop"; exit 1; }
echo "ok: $(ls "$data/shots" | wc -l) pictures"
