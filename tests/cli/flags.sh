#!/bin/sh
# Flags from outside: numbers no frame counter or seed can hold and an empty data folder are refused with a
# message (exit 2); the log says where the files go.
set -e
tower="$1"
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
refused() {
  if "$tower" --headless --data-dir "$d" "$@" >"$d/out" 2>"$d/err"; then
    echo "accepted: $*"; exit 1
  fi
  grep -q "tower: $1 wants" "$d/err" || { echo "no message for $*:"; cat "$d/err"; exit 1; }
}
refused --frames 1e300
refused --frames -1
refused --at 1e300
refused --seed 1e300
refused --seed -1e300
if "$tower" --headless --frames 1 --data-dir "" 2>"$d/err"; then echo "accepted an empty --data-dir"; exit 1; fi
grep -q "data-dir wants a folder" "$d/err"
# Where the files go: the given folder, or the user's data folder under HOME.
"$tower" --headless --frames 1 --data-dir "$d/given" 2>/dev/null
grep -q "^data folder: $d/given/$" "$d/given/game.log"
mkdir -p "$d/home"
env -u XDG_DATA_HOME HOME="$d/home" "$tower" --headless --frames 1 2>/dev/null
grep -q "^data folder: $d/home/.local/share/murkmaw/tower/$" "$d/home/.local/share/murkmaw/tower/game.log"
# The developer's way to the account screen: the boot, then room_Login.
"$tower" --headless --login --frames 5 --data-dir "$d/login" --dump-state "$d/login.json" >/dev/null 2>&1
grep -q '"room":"room_Login"' "$d/login.json" || { echo "--login did not open room_Login"; exit 1; }
echo ok
