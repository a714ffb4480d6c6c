#!/bin/sh
# Simulated per-frame cost of a benchmark: instructions and cache misses inside World::frame, with a
# 512 KiB last-level cache. Steadier than wall-clock figures on a shared machine.
# Usage: bench/callgrind.sh build-rel/bench/frame_bench [rows]   (needs valgrind)
out=${TMPDIR:-/tmp}/tower-callgrind.$$.out
valgrind --tool=callgrind --toggle-collect='eng::World::frame()' --cache-sim=yes --LL=524288,8,64 \
  --callgrind-out-file="$out" "$1" --benchmark_min_time=0.01 >/dev/null 2>&1
callgrind_annotate "$out" 2>/dev/null | grep -E "PROGRAM TOTALS" -A0
callgrind_annotate "$out" 2>/dev/null | sed -n '/file:function/,$p' | head -"${2:-12}"
rm -f "$out"
