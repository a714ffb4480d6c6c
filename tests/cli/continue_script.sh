#!/bin/sh
# A window closed by the script during a run keeps the run (the continue snapshot, as the pause menu's EXIT
# takes it); the next launch continues it from the title, and its script's input after the restore still
# fires: scripts count frames from the launch, not by the restored run's own frame counter (far ahead here).
set -e
tower="$1"
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
printf '[S]\nN="HERO"\n' >"$d/save.ini"
printf '1500 quit\n' >"$d/close.txt"
"$tower" --headless --seed 5 --run 0 --frames 3000 --input "$d/close.txt" --data-dir "$d" >/dev/null 2>&1
if [ ! -f "$d/temp" ]; then
    echo "no continue snapshot after the window was closed in a run"
    exit 1
fi
# Two taps skip the intro; Continue on the title at 463: the run opens paused with its menu, as EXIT leaves
# it; Escape at 623 goes on.
cat >"$d/continue.txt" <<'END'
320 pointer 0 move 320 180
320 pointer 0 down
321 pointer 0 up
322 pointer 0 down
323 pointer 0 up
463 pointer 0 move 199 240
464 pointer 0 down
465 pointer 0 up
623 key_tap 27
END
run() {
    "$tower" --headless --seed 5 --frames "$1" --input "$d/continue.txt" --data-dir "$d" \
        --dump-state "$d/state.json" >/dev/null 2>&1
    room=$(grep -o '"room":"[^"]*"' "$d/state.json" | head -n 1)
    paused=$(grep -o '"Pausado":[^,]*' "$d/state.json" | head -n 1)
    echo "after $1 frames: $room $paused"
}
run 573
[ "$room" = '"room":"room_Inicial"' ] && [ "$paused" = '"Pausado":1' ]
run 723
[ "$room" = '"room":"room_Inicial"' ] && [ "$paused" = '"Pausado":0' ]
