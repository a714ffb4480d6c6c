#!/bin/sh
# Kill test: starts the game rewriting its save file and kills it with SIGKILL at a random moment, many
# times over; after each kill an independent reader (tools/kill_test_check.py) checks that save.ini is one
# whole file, the old or the new one, never a mix nor a cut. A stray save.ini.tmp<pid>-<n> beside it (a
# write the kill stopped before its rename) is allowed, counted and removed.
#
#   tools/kill_test.sh [--tower PATH] [--kills N]        the game (the default)
#   tools/kill_test.sh --writer PATH [--kills N]         tower_save_writer, the save store alone
#
# The game: a headless run (--run) whose script opens and closes the pause every few frames; closing the
# pause writes the settings into save.ini, so the game rewrites it about two thousand times a second. Each
# start begins from the same old file, which holds a nickname and 3,000 keys the game does not write (so
# that a write takes long enough to be caught in the middle, and a cut or a mix shows); the new file is the
# one an uninterrupted run of the same script ends with.
#
# The writer: tools/kill_test/tower_save_writer rewrites save.ini without pause, each write one generation;
# the reader checks that the file is one whole write and never older than the one seen before.
#
# Defaults: build-test/app/tower, 300 kills.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
tower="$here/build-test/app/tower"
writer=""
kills=300
while [ $# -gt 0 ]; do
    case "$1" in
    --tower) tower=$2; shift 2 ;;
    --writer) writer=$2; shift 2 ;;
    --kills) kills=$2; shift 2 ;;
    *) echo "kill test: unknown option $1" >&2; exit 2 ;;
    esac
done
d=$(mktemp -d "${TMPDIR:-/tmp}/tower_kill.XXXXXX")
check="python3 $here/tools/kill_test_check.py"
bad=0
n=0
# A random moment to kill at, in seconds, from low to high.
moment() { awk -v s="$n$$" -v lo="$1" -v hi="$2" 'BEGIN { srand(s); printf "%.3f", lo + rand() * (hi - lo) }'; }

if [ -n "$writer" ]; then
    [ -x "$writer" ] || { echo "kill test: no writer at $writer" >&2; exit 2; }
    seen=0
    while [ "$n" -lt "$kills" ]; do
        "$writer" "$d" &
        pid=$!
        # 10 to 400 ms: sometimes before the first write ends, mostly in the middle of a later one.
        sleep "$(moment 0.01 0.4)"
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
        n=$((n + 1))
        if [ ! -f "$d/save.ini" ]; then
            [ "$seen" -eq 0 ] && continue  # killed before its first write ended: no file yet is fine
            echo "kill $n: save.ini is gone"
            bad=$((bad + 1))
            continue
        fi
        if out=$($check "$d/save.ini" "$seen"); then
            seen=$out
        else
            echo "kill $n: $out"
            cp "$d/save.ini" "$d/bad.$n.ini"
            bad=$((bad + 1))
        fi
    done
    echo "$kills kills of the save writer, last whole write: generation $seen, $bad bad files"
    if [ "$bad" -eq 0 ]; then rm -rf "$d"; else echo "the bad files are in $d"; fi
    [ "$bad" -eq 0 ] && [ "$seen" -gt 0 ]
    exit
fi

[ -x "$tower" ] || { echo "kill test: no tower program at $tower" >&2; exit 2; }
frames=60000
awk -v frames="$frames" 'BEGIN { for (f = 120; f < frames; f += 4) print f, "key_tap 77" }' >"$d/pause.txt"
awk 'BEGIN {
    print "[S]"; print "N = KILL"; print "[Kill]"
    for (k = 0; k < 3000; ++k) print "K" k " = a key the game does not write, to make the file longer"
}' >"$d/old.ini"
mkdir "$d/data"
cp "$d/old.ini" "$d/data/save.ini"
set -- --headless --seed 1 --run 1 --frames "$frames" --input "$d/pause.txt" --data-dir "$d/data"
"$tower" "$@" >/dev/null 2>&1 || { echo "kill test: the uninterrupted run failed: tower $*" >&2; exit 1; }
cp "$d/data/save.ini" "$d/new.ini"
cmp -s "$d/old.ini" "$d/new.ini" && { echo "kill test: the game did not write save.ini" >&2; exit 1; }
olds=0
news=0
strays=0
while [ "$n" -lt "$kills" ]; do
    cp "$d/old.ini" "$d/data/save.ini"
    "$tower" "$@" >/dev/null 2>&1 &
    pid=$!
    # 20 to 500 ms: sometimes before the first write (the pause first closes at frame 124), mostly in the
    # middle of a later one.
    sleep "$(moment 0.02 0.5)"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    n=$((n + 1))
    for t in "$d"/data/save.ini.tmp*; do
        [ -e "$t" ] && strays=$((strays + 1)) && rm -f "$t"
    done
    if [ ! -f "$d/data/save.ini" ]; then
        echo "kill $n: save.ini is gone"
        bad=$((bad + 1))
    elif out=$($check --game "$d/old.ini" "$d/new.ini" "$d/data/save.ini"); then
        [ "$out" = old ] && olds=$((olds + 1))
        [ "$out" = new ] && news=$((news + 1))
    else
        echo "kill $n: $out"
        cp "$d/data/save.ini" "$d/bad.$n.ini"
        bad=$((bad + 1))
    fi
done
echo "$kills kills of the game: $olds old files, $news new ones, $strays unfinished writes left beside them, $bad bad files"
if [ "$bad" -eq 0 ]; then rm -rf "$d"; else echo "the bad files are in $d"; fi
[ "$bad" -eq 0 ] && [ "$news" -gt 0 ]
