#!/bin/sh
# Kill test: starts tower_save_writer (the game's save store rewriting save.ini without pause) and kills it
# with SIGKILL at a random moment, many times over; after each kill an independent reader
# (tools/kill_test_check.py) checks that save.ini is one whole write, the old or the new file, never a mix
# nor a cut, and never older than the one seen before.
#
#   tools/kill_test.sh [--writer PATH] [--kills N]
#
# Defaults: build-test/tools/kill_test/tower_save_writer, 300 kills.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
writer="$here/build-test/tools/kill_test/tower_save_writer"
kills=300
while [ $# -gt 0 ]; do
    case "$1" in
    --writer) writer=$2; shift 2 ;;
    --kills) kills=$2; shift 2 ;;
    *) echo "kill test: unknown option $1" >&2; exit 2 ;;
    esac
done
[ -x "$writer" ] || { echo "kill test: no writer at $writer" >&2; exit 2; }
d=$(mktemp -d "${TMPDIR:-/tmp}/tower_kill.XXXXXX")
check="python3 $here/tools/kill_test_check.py"
seen=0
bad=0
n=0
while [ "$n" -lt "$kills" ]; do
    "$writer" "$d" &
    pid=$!
    # 10 to 400 ms: sometimes before the first write ends, mostly in the middle of a later one.
    sleep "$(awk -v s="$n$$" 'BEGIN { srand(s); printf "%.3f", 0.01 + rand() * 0.39 }')"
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
echo "$kills kills, last whole write: generation $seen, $bad bad files"
if [ "$bad" -eq 0 ]; then rm -rf "$d"; else echo "the bad files are in $d"; fi
[ "$bad" -eq 0 ] && [ "$seen" -gt 0 ]
