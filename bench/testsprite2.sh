#!/bin/sh
# Sprites per second: SDL2's own sprite test (testsprite2 from Debian's libsdl2-tests, the software renderer,
# the dummy video driver, 5,000 32 x 32 colour-keyed sprites into 320 x 180) beside the engine's
# sprite_bench, which draws the same case, in sprites per second of CPU time. The two run alternately, `rounds` times each (default 3).
# Usage: bench/testsprite2.sh build-rel/bench/sprite_bench [rounds]
# testsprite2 comes with `apt-get install libsdl2-tests` (scripts/deps.sh --bench installs it).
bench="$1"
rounds="${2:-3}"
ts=/usr/libexec/installed-tests/SDL2/testsprite2
if [ ! -x "$ts" ]; then
  echo "testsprite2 is missing: apt-get install libsdl2-tests"
  exit 1
fi
if [ ! -x "$bench" ]; then
  echo "usage: $0 path/to/sprite_bench [rounds]"
  exit 1
fi
i=0
while [ "$i" -lt "$rounds" ]; do
  # testsprite2 runs until stopped (its --iterations does not end it here); stopped, it reports its frames
  # per second over the whole run (wall clock). Both figures are per second of the program's own CPU time,
  # so that a loaded machine counts the same for both: frames = fps x wall seconds, over user + system.
  t=${TMPDIR:-/tmp}/testsprite2.$$
  (cd "$(dirname "$ts")" && SDL_VIDEODRIVER=dummy /usr/bin/time -f "%U %S %e" -o "$t.time" timeout -s INT 15 \
    ./testsprite2 --renderer software --geometry 320x180 5000 >"$t.log" 2>&1)
  fps=$(tr '\r' '\n' <"$t.log" | sed -n 's/.* \([0-9.]*\) frames per second.*/\1/p' | tail -1)
  sdl=$(awk -v f="$fps" '{ if ($1 + $2 > 0) printf "%.0f", f * $3 / ($1 + $2) * 5000 }' "$t.time")
  rm -f "$t.time" "$t.log"
  eng=$("$bench" --benchmark_filter=BM_Sprites --benchmark_min_time=2 2>/dev/null |
    sed -n 's/.*sprites_per_s=\([0-9.]*\)\([kM]\)\/s.*/\1 \2/p' |
    awk '{ m = $2 == "M" ? 1e6 : 1e3; printf "%.0f", $1 * m }')
  echo "round $((i + 1)): testsprite2 ${sdl:-?} sprites/s, engine ${eng:-?} sprites/s" |
    awk -v s="$sdl" -v e="$eng" '{ if (s > 0 && e > 0) printf "%s, ratio %.2f\n", $0, e / s; else print }'
  i=$((i + 1))
done
