#!/bin/sh
# Replays the headless runs listed in runs/checksums.txt, each with a fresh data folder, and compares the
# state checksum at the end with the recorded one. A run's input script is read from runs/; when
# runs/<name>.save.ini exists, it is the save file the run starts with.
tower="$1"
here=$(cd "$(dirname "$0")" && pwd)
runs="$here/runs"
failed=0
count=0
while read -r name rest; do
    case "$name" in '' | '#'*) continue ;; esac
    expected=${rest##* }
    args=${rest% *}
    d=$(mktemp -d)
    [ -f "$runs/$name.save.ini" ] && cp "$runs/$name.save.ini" "$d/save.ini"
    # shellcheck disable=SC2086 # the arguments are split on purpose
    got=$(cd "$runs" && "$tower" --headless --checksum --data-dir "$d" $args 2>/dev/null | sed -n 's/^checksum //p')
    rm -rf "$d"
    count=$((count + 1))
    if [ "$got" = "$expected" ]; then
        echo "ok   $name $got"
    else
        echo "DIFF $name: expected $expected, got ${got:-nothing} ($args)"
        failed=$((failed + 1))
    fi
done < "$runs/checksums.txt"
echo "$count runs, $failed differ"
[ "$count" -gt 0 ] && [ "$failed" -eq 0 ]
