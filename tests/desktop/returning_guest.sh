#!/bin/sh
# A guest comes back broke, with the day's login reward still to take: the lobby puts up the reward and
# the bankruptcy relief by itself, whenever its queue gets to them. The scripted player takes both as a
# person would, by their own buttons, and plays its hand on the relief's chips.
set -eu
host="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
play() { # <log>
  "$host" --headless --fast --play 1 --data "$data" --shots "$data/shots-$1" >"$data/$1.log" 2>&1 || {
    cat "$data/$1.log"; echo "run $1 failed"; exit 1; }
  grep -q "play-through: 1 hand played, back in the lobby" "$data/$1.log" || { cat "$data/$1.log"; exit 1; }
}
store() { # <sql>
  python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = db.execute(sys.argv[2]).fetchall()
db.commit()
print("\n".join("|".join(str(v) for v in row) for row in rows))' "$data/local-server.sqlite" "$1"
}
play first
store "UPDATE account SET chips = 300" >/dev/null
store "UPDATE login_streak SET claimed_day = -1" >/dev/null
play again
claimed=$(store "SELECT COUNT(*) FROM login_streak WHERE claimed_day = last_day")
reliefs=$(store "SELECT COALESCE(SUM(used), 0) FROM relief")
[ "$claimed" = 1 ] || { cat "$data/again.log"; echo "the login reward was not taken"; exit 1; }
# A second relief is fine: the hand may have been lost again.
[ "$reliefs" -ge 1 ] || { cat "$data/again.log"; echo "the relief was not taken"; exit 1; }
chips=$(store "SELECT MIN(chips) FROM account")
[ "$chips" -ge 0 ] || { cat "$data/again.log"; echo "the guest was left with $chips chips"; exit 1; }
echo "ok: the returning guest took its reward and relief and played"
