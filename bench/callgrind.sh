#!/bin/sh
# Simulated per-frame cost of the stress room: instructions and last-level cache misses inside one frame
# (World::frame for frame_bench, plain::frame for frame_plain), with a 512 KiB last-level cache. Steadier
# than wall-clock figures on a shared machine. Needs valgrind.
# Usage: bench/callgrind.sh build-rel/bench/frame_bench [count] [frames] [rows]
prog=$1
count=${2:-10000}
frames=${3:-5}
case "$prog" in
  *frame_plain*) fn='plain::frame(plain::Room&)' ;;
  *) fn='eng::World::frame()' ;;
esac
out=${TMPDIR:-/tmp}/tower-callgrind.$$.out
valgrind --tool=callgrind --toggle-collect="$fn" --cache-sim=yes --LL=524288,8,64 \
  --callgrind-out-file="$out" "$prog" --frames "$frames" "$count" >/dev/null 2>&1
callgrind_annotate "$out" 2>/dev/null | awk -v f="$frames" -v n="$count" '
  /Events shown/ { for (k = 3; k <= NF; ++k) col[$k] = k - 2 }
  /PROGRAM TOTALS/ {
    gsub(",", ""); ir = $col["Ir"]; ll = $col["ILmr"] + $col["DLmr"] + $col["DLmw"]
    printf "%d instances: %.2f M instructions, %.0f k last-level misses per frame\n", n, ir / f / 1e6, ll / f / 1e3
  }'
[ -n "$4" ] && callgrind_annotate "$out" 2>/dev/null | sed -n '/file:function/,$p' | head -"$4"
rm -f "$out"
