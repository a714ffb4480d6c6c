#!/bin/sh
# Simulated cost of a benchmark: instructions and last-level cache misses inside one function, with a
# 512 KiB last-level cache. Steadier than wall-clock figures on a shared machine. Needs valgrind.
#
# The stress room (frame_bench, frame_plain): per-frame figures of World::frame / plain::frame.
#   bench/callgrind.sh build-rel/bench/frame_bench [count] [frames] [rows]
# A Google Benchmark program: totals inside one function (default World::frame) for every call of it; divide
# by the frames run (the benchmark's iterations).
#   bench/callgrind.sh build-rel/bench/draw_bench [rows [function]]
#   e.g. TOWER_BENCH_FRAMES=60 bench/callgrind.sh build-rel/bench/play_bench 20 '*play_frame*'
#        bench/callgrind.sh build-rel/bench/sprite_bench 20 '*sprite_frame*'
prog=$1
out=${TMPDIR:-/tmp}/tower-callgrind.$$.out
case "$prog" in
  *frame_bench* | *frame_plain*)
    count=${2:-10000}
    frames=${3:-5}
    case "$prog" in
      *frame_plain*) fn='plain::frame(plain::Room&)' ;;
      *) fn='eng::World::frame()' ;;
    esac
    valgrind --tool=callgrind --toggle-collect="$fn" --cache-sim=yes --LL=524288,8,64 \
      --callgrind-out-file="$out" "$prog" --frames "$frames" "$count" >/dev/null 2>&1
    callgrind_annotate --show-percs=no "$out" 2>/dev/null | awk -v f="$frames" -v n="$count" '
      /Events shown/ { for (k = 3; k <= NF; ++k) col[$k] = k - 2 }
      /PROGRAM TOTALS/ {
        gsub(",", ""); ir = $col["Ir"]; ll = $col["ILmr"] + $col["DLmr"] + $col["DLmw"]
        printf "%d instances: %.2f M instructions, %.0f k last-level misses per frame\n", n, ir / f / 1e6, ll / f / 1e3
      }'
    [ -n "$4" ] && callgrind_annotate "$out" 2>/dev/null | sed -n '/file:function/,$p' | head -"$4"
    ;;
  *)
    valgrind --tool=callgrind --toggle-collect="${3:-eng::World::frame()}" --cache-sim=yes --LL=524288,8,64 \
      --callgrind-out-file="$out" "$prog" --benchmark_min_time=0.01 >/dev/null 2>&1
    callgrind_annotate "$out" 2>/dev/null | grep -E "PROGRAM TOTALS" -A0
    callgrind_annotate "$out" 2>/dev/null | sed -n '/file:function/,$p' | head -"${2:-12}"
    ;;
esac
rm -f "$out"
