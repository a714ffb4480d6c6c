#!/bin/sh
# Soak: headless runs of the game under random scripted input (keys held and tapped, pointer clicks over the
# interface, gamepad buttons and sticks), from the boot and from a run started with --run, for a number of
# seeds. Each run must end normally: a crash, a sanitizer report or a non-zero exit fails the soak.
#
#   tools/soak.sh [--tower PATH] [--seeds N] [--first-seed S] [--frames N] [--keep DIR]
#
# Defaults: build-test/app/tower, 4 seeds from 1, 6000 frames (100 s of play) per run. The scripts (and,
# with --keep, each run's data folder) are written so that a failure can be replayed by hand:
#   tower --headless --seed S [--run C] --frames N --input soak-S-boot.txt
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
tower="$here/build-test/app/tower"
seeds=4
first=1
frames=6000
keep=""
while [ $# -gt 0 ]; do
    case "$1" in
    --tower) tower=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --first-seed) first=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    *) echo "soak: unknown option $1" >&2; exit 2 ;;
    esac
done
[ -x "$tower" ] || { echo "soak: no tower program at $tower" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tower_soak.XXXXXX")
[ -n "$keep" ] && mkdir -p "$keep"

# A random script of `frames` frames for one seed. From frame 0 a gamepad is connected; each frame may start
# a key hold (released 2-120 frames later), tap a key, click somewhere on the 640x360 interface (or near a
# button of the road into a run), tap a pad button or move a stick. The keys are the game's own: arrows,
# WASD, Enter, Space, Escape (rarely), E, Q, R, F, Shift, Tab and 1-4. Each run starts with a save file
# that holds a nickname, so the title lets the player on.
script() {
    awk -v seed="$1" -v frames="$2" 'BEGIN {
        srand(seed)
        n = split("37 38 39 40 87 65 83 68 13 32 69 81 82 70 16 9 49 50 51 52", keys, " ")
        m = split("368 77 510 585", bx, " "); split("185 206 190 300", by, " ")
        print "0 pad 0 connect Soak Pad"
        for (f = 1; f < frames; ++f) {
            r = rand()
            if (r < 0.06) {
                k = keys[int(rand() * n) + 1]
                print f, "key_down", k
                print f + 2 + int(rand() * 118), "key_up", k
            } else if (r < 0.10) {
                print f, "key_tap", keys[int(rand() * n) + 1]
            } else if (r < 0.12) {
                printf "%d pointer 0 tap %d %d\n", f, int(rand() * 640), int(rand() * 360)
            } else if (r < 0.13) {
                # the buttons on the road into a run: Play, Adventure, a character, Play again
                b = int(rand() * m) + 1
                printf "%d pointer 0 tap %d %d\n", f, bx[b] + int(rand() * 9) - 4, by[b] + int(rand() * 9) - 4
            } else if (r < 0.15) {
                print f, "pad 0 tap", 32769 + int(rand() * 16)
            } else if (r < 0.17) {
                printf "%d pad 0 axis %d %.2f\n", f, 32785 + int(rand() * 4), rand() * 2 - 1
            } else if (r < 0.1705) {
                print f, "key_tap 27"
            }
        }
    }'
}

runs=0
failed=0
total=0
s=$first
while [ "$s" -lt $((first + seeds)) ]; do
    for kind in boot run; do
        name="soak-$s-$kind"
        script "$s$([ "$kind" = run ] && echo 7)" "$frames" >"$work/$name.txt"
        d="$work/$name.data"
        mkdir -p "$d"
        printf '[S]\nN = SOAK\n' >"$d/save.ini"
        set -- --headless --seed "$s" --frames "$frames" --input "$work/$name.txt" --data-dir "$d"
        [ "$kind" = run ] && set -- "$@" --run $((s % 14))
        if "$tower" "$@" >"$work/$name.out" 2>&1; then
            echo "ok   $name ($frames frames)"
        else
            echo "FAIL $name: tower $*"
            tail -n 30 "$work/$name.out"
            failed=$((failed + 1))
            [ -n "$keep" ] || keep="$work.failed"
        fi
        if [ -n "$keep" ]; then
            mkdir -p "$keep"
            cp -r "$work/$name.txt" "$d" "$keep/" 2>/dev/null
        fi
        runs=$((runs + 1))
        total=$((total + frames))
    done
    s=$((s + 1))
done
rm -rf "$work"
[ "$failed" -gt 0 ] && echo "the failed runs' scripts and data folders are in $keep"
echo "$runs runs, $total frames, $failed failed"
[ "$failed" -eq 0 ]
