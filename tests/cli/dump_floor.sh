#!/bin/sh
# --dump-floor writes the floor as JSON; the same seed gives the same floor, another seed another one.
set -e
tower="$1"
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
"$tower" --headless --seed 7 --frames 1 --data-dir "$d/a" --dump-floor "$d/a.json"
"$tower" --headless --seed 7 --frames 1 --data-dir "$d/b" --dump-floor "$d/b.json"
"$tower" --headless --seed 8 --frames 1 --data-dir "$d/c" --dump-floor "$d/c.json"
for key in '"Dungeon":' '"Dungeon_Seed":' '"Dungeon_Enemigos":' '"Dungeon_Boss":' '"Dungeon_Shop":' '"UNIQUE_MAP_SEED":'; do
    grep -q "$key" "$d/a.json" || { echo "missing $key"; exit 1; }
done
cmp -s "$d/a.json" "$d/b.json" || { echo "same seed, different floors"; exit 1; }
if cmp -s "$d/a.json" "$d/c.json"; then echo "another seed, same floor"; exit 1; fi
