#!/bin/sh
# Start-up to the title on one core: runs the start-up benchmark (one start-up per process) several times
# pinned to one CPU and prints each run's phases in milliseconds, then the instruction count of one run
# under callgrind when valgrind is there.
# Usage: bench/startup.sh build-rel [runs]
build=${1:-build-rel}
runs=${2:-5}
cpu=$(taskset -pc $$ 2>/dev/null | sed 's/.*: *//; s/[-,].*//')
i=0
while [ "$i" -lt "$runs" ]; do
  # the process's CPU time beside the phases' wall times
  taskset -c "${cpu:-0}" "$build/bench/startup_bench" 2>/dev/null |
    awk '/BM_/ { printf "cpu %s ms", $4; for (i = 6; i <= NF; ++i) if ($i ~ /_ms=/) printf " %s", $i; print "" }' 
  i=$((i + 1))
done
if command -v valgrind >/dev/null; then
  out=${TMPDIR:-/tmp}/tower-startup.$$.out
  valgrind --tool=callgrind --callgrind-out-file="$out" "$build/bench/startup_bench" >/dev/null 2>&1
  callgrind_annotate "$out" 2>/dev/null | grep "PROGRAM TOTALS"
  rm -f "$out"
fi
