#!/bin/sh
# Soak: headless runs of the game under random scripted input (keys held and tapped, pointer clicks over the
# interface, gamepad buttons and sticks), from the boot and from a run started with --run, for a number of
# seeds. Each run must end normally: a crash, a sanitizer report or a non-zero exit fails the soak. Each run
# is played again to a few sample frames (the same script and seed replay the same way) and prints what it
# reached: the rooms at the samples, the floor cells entered, the enemies defeated and whether a game-over
# screen came. The soak fails, too, when no run enters a second floor cell, or fewer runs than
# --want-deaths reach a game over: random play that no longer gets that far no longer tests the game.
#
#   tools/soak.sh [--tower PATH] [--seeds N] [--first-seed S] [--frames N] [--samples N] [--want-deaths N]
#                 [--keep DIR]
#
# Defaults: build-test/app/tower, 4 seeds from 1, 6000 frames (100 s of play) per run, 4 samples (the last
# at the end of the run), 1 game over wanted. The scripts (and, with --keep, each run's data folder) are
# written so that a failure can be replayed by hand:
#   tower --headless --seed S [--run C] --frames N --input soak-S-boot.txt
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
tower="$here/build-test/app/tower"
seeds=4
first=1
frames=6000
keep=""
samples=4
want_deaths=1
while [ $# -gt 0 ]; do
    case "$1" in
    --tower) tower=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --first-seed) first=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --samples) samples=$2; shift 2 ;;
    --want-deaths) want_deaths=$2; shift 2 ;;
    *) echo "soak: unknown option $1" >&2; exit 2 ;;
    esac
done
[ -x "$tower" ] || { echo "soak: no tower program at $tower" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tower_soak.XXXXXX")
[ -n "$keep" ] && mkdir -p "$keep"

# A random script of `frames` frames for one seed, played the way a player plays. From frame 0 a gamepad is
# connected. Movement (WASD) holds one or two directions for long random stretches (20-240 frames, now and
# then standing still); fire (the arrows) comes in bursts of 10-120 frames with short rests; Space (the
# active item) and E (a bomb) are tapped now and then. Over that come rarer taps of the other keys (Enter,
# Q, R, F, Shift, Tab, 1-4), clicks anywhere on the 640x360 interface or near a button of the road into a
# run (Play, Adventure, a character, Play again), pad buttons and stick moves, and now and then the pause
# (M or Escape), mostly closed again a little later. Each run starts with a save file that holds a
# nickname, so the title lets the player on.
script() {
    awk -v seed="$1" -v frames="$2" 'BEGIN {
        srand(seed)
        n = split("13 81 82 70 16 9 49 50 51 52", keys, " ")
        split("87 65 83 68", move, " "); split("37 38 39 40", fire, " ")
        m = split("368 77 510 585", bx, " "); split("185 206 190 300", by, " ")
        print "0 pad 0 connect Soak Pad"
        move_end = 1; fire_end = 1; firing = 0
        for (f = 1; f < frames; ++f) {
            if (f >= move_end) {
                d = int(rand() * 5)  # 4: stand still for the stretch
                len = 20 + int(rand() * 221)
                if (d < 4) {
                    print f, "key_down", move[d + 1]; print f + len, "key_up", move[d + 1]
                    if (rand() < 0.35) {  # a diagonal: a neighbouring direction with it
                        e = (d + 1 + 2 * int(rand() * 2)) % 4
                        print f, "key_down", move[e + 1]; print f + len, "key_up", move[e + 1]
                    }
                }
                move_end = f + len + 1
            }
            if (f >= fire_end) {
                if (firing) { fire_end = f + 5 + int(rand() * 56); firing = 0 }
                else {
                    k = fire[int(rand() * 4) + 1]; len = 10 + int(rand() * 111)
                    print f, "key_down", k; print f + len, "key_up", k
                    fire_end = f + len + 1; firing = 1
                }
            }
            r = rand()
            if (r < 0.004) print f, "key_tap 32"
            else if (r < 0.007) print f, "key_tap 69"
            else if (r < 0.017) print f, "key_tap", keys[int(rand() * n) + 1]
            else if (r < 0.022) printf "%d pointer 0 tap %d %d\n", f, int(rand() * 640), int(rand() * 360)
            else if (r < 0.037) {
                b = int(rand() * m) + 1
                printf "%d pointer 0 tap %d %d\n", f, bx[b] + int(rand() * 9) - 4, by[b] + int(rand() * 9) - 4
            } else if (r < 0.040) print f, "pad 0 tap", 32769 + int(rand() * 16)
            else if (r < 0.045) printf "%d pad 0 axis %d %.2f\n", f, 32785 + int(rand() * 4), rand() * 2 - 1
            else if (r < 0.0456) {
                k = rand() < 0.9 ? 77 : 27
                print f, "key_tap", k
                if (rand() < 0.95) print f + 20 + int(rand() * 61), "key_tap", k
            }
        }
    }'
}

# What a run shows at its end (or at a sample frame): the room, the floor cells the player has entered, the
# enemies defeated in the run. Prints "ROOM CELLS ENEMIES".
reached() {
    room=$(grep -o '"room":"[^"]*' "$1" | head -n 1 | cut -d'"' -f4)
    cells=$(grep -o '"Dungeon_Visitado":\[[][0-9.,]*\]\]' "$1" | head -n 1 | cut -d: -f2 | tr -cd 1 | wc -c)
    foes=$(grep -o '"DEBUG_ENEMIGOS_DERROTADOS":[0-9.]*' "$1" | head -n 1 | cut -d: -f2)
    echo "${room:-?} $cells ${foes:-0}"
}

runs=0
failed=0
total=0
deaths=0
left_start=0
s=$first
while [ "$s" -lt $((first + seeds)) ]; do
    for kind in boot run; do
        name="soak-$s-$kind"
        script "$s$([ "$kind" = run ] && echo 7)" "$frames" >"$work/$name.txt"
        d="$work/$name.data"
        most_cells=0
        most_foes=0
        rooms=""
        i=1
        while [ "$i" -le "$samples" ]; do
            at=$((frames * i / samples))
            rm -rf "$d"
            mkdir -p "$d"
            printf '[S]\nN = SOAK\n' >"$d/save.ini"
            set -- --headless --seed "$s" --frames "$at" --input "$work/$name.txt" --data-dir "$d" \
                --dump-state "$work/$name.json"
            [ "$kind" = run ] && set -- "$@" --run $((s % 14))
            if ! "$tower" "$@" >"$work/$name.out" 2>&1; then
                echo "FAIL $name at frame $at: tower $*"
                tail -n 30 "$work/$name.out"
                failed=$((failed + 1))
                [ -n "$keep" ] || keep="$work.failed"
                break
            fi
            set -- $(reached "$work/$name.json")
            rooms="$rooms $1"
            [ "$2" -gt "$most_cells" ] && most_cells=$2
            [ "${3%.*}" -gt "$most_foes" ] && most_foes=${3%.*}
            i=$((i + 1))
        done
        # The game-over screen writes the coin bank (MG) into the save file; the start file has none.
        if grep -q '^ *MG *=' "$d/save.ini" 2>/dev/null; then died="game over reached"; deaths=$((deaths + 1)); else died="no game over"; fi
        [ "$most_cells" -ge 2 ] && left_start=$((left_start + 1))
        [ "$i" -gt "$samples" ] &&
            echo "ok   $name ($frames frames): rooms$rooms; $most_cells floor cells entered, $most_foes enemies defeated, $died"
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
echo "$runs runs, $total frames, $failed failed; $left_start runs left the start room, $deaths reached a game over"
# Random play that never leaves the first room or never dies shows that the input no longer plays the game.
[ "$left_start" -gt 0 ] || { echo "soak: no run entered a second room"; failed=$((failed + 1)); }
[ "$deaths" -ge "$want_deaths" ] || { echo "soak: fewer than $want_deaths runs reached a game over"; failed=$((failed + 1)); }
[ "$failed" -eq 0 ]
