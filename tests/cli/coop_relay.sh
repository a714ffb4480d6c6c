#!/bin/sh
# Co-op over real sockets: the stand-in relay on a free port and two headless copies of the game on one seed
# in the co-op test arena, each walking, shooting and dropping a bomb. Both connect and get "connected" (the first to
# connect hosts, ids 1 and 2), the overlay is drawn on both (screenshots), and every frame a participant
# sent reaches the other as the ServerPacket the relay's log shows, byte for byte (the host's shots, their
# ends, its bomb and blast, the guest's "throwBomb" among them). Without a relay address no socket is opened.
tower=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
relay=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
runs=$(cd "$(dirname "$0")" && pwd)/runs
work=$(mktemp -d)
. "$(dirname "$0")/relay_start.sh"
start_relay 240

play() {  # play FOLDER FRAMES: one copy of the game, linked through the relay
    mkdir "$work/$1"
    (cd "$runs" && "$tower" --headless --seed 5 --frames "$2" --coop-run --relay "127.0.0.1:$port" --input coop.txt \
        --data-dir "$work/$1" --dump-state "$work/$1/state.json" --screenshot "$work/$1/shot.png" >/dev/null 2>&1)
}
# The first copy joins first, so it hosts; neither counts a frame until the relay has paired them.
play a 460 &
first=$!
for _ in $(seq 150); do grep -q "^join 1" "$work/relay.log" 2>/dev/null && break; sleep 0.2; done
play b 460 || fail "the second copy"
wait "$first" || fail "the first copy"

for c in a b; do
    grep -q '"room":"room_Arcade"' "$work/$c/state.json" || fail "$c: not in the co-op arena"
    grep -q '"NETWORKING":1,' "$work/$c/state.json" || fail "$c: not online"
    [ -s "$work/$c/shot.png" ] || fail "$c: no screenshot"
done
grep -q '"NETWORKING":1,"NETID":1,' "$work/a/state.json" || fail "the first copy is not id 1"
grep -q '"NETWORK_HOST":1,' "$work/a/state.json" || fail "the first copy does not host"
grep -q '"NETWORKING":1,"NETID":2,' "$work/b/state.json" || fail "the second copy is not id 2"
grep -q '"NETWORK_HOST":0,' "$work/b/state.json" || fail "the second copy is no guest"
grep -q 'co-op: first "playerShoot" received' "$work/b/game.log" || fail "the guest got no shot"
grep -q 'co-op: first "bulletDeath" received' "$work/b/game.log" || fail "the guest got no end of the host's shot"
grep -q 'co-op: first "playerShoot" received' "$work/a/game.log" || fail "the host got no shot"
grep -q 'co-op: first "bombSpawn" received' "$work/b/game.log" || fail "the guest got no bomb of the host"
grep -q 'co-op: first "bombExplosion" received' "$work/b/game.log" || fail "the guest got no blast"
grep -q 'co-op: first "throwBomb" received' "$work/a/game.log" || fail "the host got no bomb of the guest"

# The handshake as sent: "connected" netid|1|host|1 and netid|2|host|0.
grep -q "^out 1 1b00636f6e6e6563746564006e657469647c317c686f73747c3100$" "$work/relay.log" || fail "host's connected"
grep -q "^out 2 1b00636f6e6e6563746564006e657469647c327c686f73747c3000$" "$work/relay.log" || fail "guest's connected"
# Every ClientPacket (until a participant leaves) re-framed for the other participant: the header up to the
# first "|", the data after it, "netid" added to "positionUpdate".
awk '
    function frame(id, hex,    text, i, header, data, n) {
        text = substr(hex, 3, length(hex) - 4)
        header = text; data = ""
        for (i = 1; i < length(text); i += 2)
            if (substr(text, i, 2) == "7c") { header = substr(text, 1, i - 1); data = substr(text, i + 2); break }
        if (header == "706f736974696f6e557064617465") {
            if (data != "" && substr(data, length(data) - 1) != "7c") data = data "7c"
            data = data "6e657469647c" sprintf("%x", 48 + id)
        }
        n = 2 + length(header) / 2 + 1 + length(data) / 2 + 1
        return sprintf("%02x%02x", n % 256, int(n / 256)) header "00" data "00"
    }
    $1 == "leave" { left = 1 }
    $1 == "out" { out[$2 " " $3]++ }
    $1 == "in" && !left { ins[++k] = $2 " " $3 }
    END {
        if (k < 4) { print "only " k " frames sent"; exit 1 }
        for (j = 1; j <= k; j++) {
            split(ins[j], f, " ")
            to = f[1] == 1 ? 2 : 1
            want = to " " frame(f[1], f[2])
            if (!(want in out)) { print "not passed on: in " ins[j] " (want out " want ")"; exit 1 }
        }
    }' "$work/relay.log" >"$work/check" || fail "$(cat "$work/check")"
# The host's shot ends ("bulletDeath") reached the guest.
grep -q "^out 2 ....62756c6c65744465617468006e657469647c312e" "$work/relay.log" || fail "no bulletDeath for the guest"

# Without a relay address: no socket, offline, and the relay sees no one new.
mkdir "$work/c"
(cd "$runs" && "$tower" --headless --seed 5 --frames 120 --coop-run --input coop.txt --data-dir "$work/c" \
    --dump-state "$work/c/state.json" >/dev/null 2>&1) || fail "the offline copy"
grep -q "co-op: no relay address" "$work/c/game.log" || fail "offline: no note in the log"
grep -q "socket" "$work/c/game.log" && fail "offline: a socket was opened"
grep -q '"NETWORKING":0,' "$work/c/state.json" || fail "offline: online"
[ "$(grep -c '^join' "$work/relay.log")" = 2 ] || fail "the relay saw other participants"

# The relay goes away in the middle: both copies play on to their last frame, still showing online (a lost
# connection is not noticed; sends to it fail silently, with no broken-pipe signal).
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
"$relay" --port 0 --log "$work/relay2.log" --max-seconds 240 >"$work/port2" 2>"$work/relay2.err" &
pid=$!
for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s "$work/port2" ] && break; sleep 0.2; done
port=$(head -n 1 "$work/port2")
[ -n "$port" ] || fail "the second relay printed no port"
for c in g h; do
    mkdir "$work/$c"
    (cd "$runs" && "$tower" --headless --seed 5 --frames 240 --coop-run --relay "127.0.0.1:$port" --input coop.txt \
        --data-dir "$work/$c" --dump-state "$work/$c/state.json" >/dev/null 2>&1; echo $? >"$work/$c/rc") &
done
for _ in $(seq 100); do grep -q "^out 2 " "$work/relay2.log" && break; sleep 0.2; done
grep -q "^out 2 " "$work/relay2.log" || fail "the copies did not meet before the relay went"
kill "$pid" 2>/dev/null
wait
for c in g h; do
    [ "$(cat "$work/$c/rc")" = 0 ] || fail "$c ended with $(cat "$work/$c/rc") after the relay went"
    grep -q '"NETWORKING":1,' "$work/$c/state.json" || fail "$c: the flags changed when the relay went"
done

# The address from settings.ini (port 1: refused): the failed attempt is only logged and the game stays
# offline; --relay "" overrides the file; $TOWER_RELAY counts when neither names one; a bad address is refused.
mkdir "$work/d" "$work/e" "$work/f"
printf 'relay=127.0.0.1:1\n' >"$work/d/settings.ini"
cp "$work/d/settings.ini" "$work/e/settings.ini"
(cd "$runs" && "$tower" --headless --seed 5 --frames 30 --coop-run --data-dir "$work/d" \
    --dump-state "$work/d/state.json" >/dev/null 2>&1) || fail "the refused connection ended the game"
grep -q "co-op relay: 127.0.0.1:1$" "$work/d/game.log" || fail "settings.ini: relay not taken"
grep -q "socket 0: connection failed" "$work/d/game.log" || fail "settings.ini: no failed connection"
grep -q '"NETWORKING":0,' "$work/d/state.json" || fail "a refused connection went online"
(cd "$runs" && "$tower" --headless --seed 5 --frames 30 --coop-run --relay "" --data-dir "$work/e" \
    >/dev/null 2>&1) || fail "--relay \"\""
grep -q "socket" "$work/e/game.log" && fail "--relay \"\" did not override settings.ini"
(cd "$runs" && TOWER_RELAY=127.0.0.1:1 "$tower" --headless --seed 5 --frames 30 --coop-run --data-dir "$work/f" \
    >/dev/null 2>&1) || fail "TOWER_RELAY"
grep -q "co-op relay: 127.0.0.1:1$" "$work/f/game.log" || fail "TOWER_RELAY not taken"
"$tower" --headless --frames 1 --relay "a b" >/dev/null 2>&1
[ $? = 2 ] || fail "a bad --relay was taken"

kill "$pid" 2>/dev/null
rm -rf "$work"
echo "coop relay: ok"
