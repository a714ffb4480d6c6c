#!/bin/sh
# Simulated cost of a benchmark: instructions and cache misses inside one function (default World::frame,
# one frame), with a 512 KiB last-level cache. Steadier than wall-clock figures on a shared machine.
# Usage: bench/callgrind.sh build-rel/bench/frame_bench [rows [function]]   (needs valgrind)
#   e.g. TOWER_BENCH_FRAMES=60 bench/callgrind.sh build-rel/bench/play_bench 20 '*play_frame*'
#        bench/callgrind.sh build-rel/bench/sprite_bench 20 '*sprite_frame*'
# The totals are for every call of the function; divide by the frames run (the benchmark's iterations).
out=${TMPDIR:-/tmp}/tower-callgrind.$$.out
valgrind --tool=callgrind --toggle-collect="${3:-eng::World::frame()}" --cache-sim=yes --LL=524288,8,64 \
  --callgrind-out-file="$out" "$1" --benchmark_min_time=0.01 >/dev/null 2>&1
callgrind_annotate "$out" 2>/dev/null | grep -E "PROGRAM TOTALS" -A0
callgrind_annotate "$out" 2>/dev/null | sed -n '/file:function/,$p' | head -"${2:-12}"
rm -f "$out"
