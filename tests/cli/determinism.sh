#!/bin/sh
# The same headless run twice gives the same state checksum.
set -e
tower="$1"
d1=$(mktemp -d) && d2=$(mktemp -d)
a=$("$tower" --headless --seed 7 --frames 300 --checksum --data-dir "$d1")
b=$("$tower" --headless --seed 7 --frames 300 --checksum --data-dir "$d2")
rm -rf "$d1" "$d2"
echo "$a / $b"
[ -n "$a" ] && [ "$a" = "$b" ]
