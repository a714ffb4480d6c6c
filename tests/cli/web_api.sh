#!/bin/sh
# The web API on the wire: the stand-in web server on a free port, and headless runs pointed at it. The
# daily-run screen shows the server's list and a daily run starts with it; a boss rush that ends on the
# game-over screen sends exactly one score with the run's fields. With no server address nothing reaches
# the server, the daily run answers with its no-connection message, and no score is sent.
tower=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
server=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
runs=$(cd "$(dirname "$0")" && pwd)/runs
work=$(mktemp -d)
fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null
    rm -rf "$work"
    exit 1
}
"$server" --port 0 --data "$work/server.db" >"$work/port" 2>"$work/server.err" &
pid=$!
for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s "$work/port" ] && break; sleep 0.2; done
port=$(head -n 1 "$work/port")
[ -n "$port" ] || fail "the server printed no port"
base="http://127.0.0.1:$port"
get() { curl -s "$base/$1"; }

# A daily run with the server.
mkdir "$work/a"
printf '[S]\nN="HERO"\n' >"$work/a/save.ini"
(cd "$runs" && "$tower" --headless --seed 11 --frames 823 --input daily.txt --data-dir "$work/a" \
    --server "$base/" --dump-state "$work/a/state.json" >/dev/null 2>&1) || fail "the daily run"
day=$(get qdr/dailyrun1400.php)
case "$day" in *'|') ;; *) fail "no daily list: $day" ;; esac
grep -q "\"Daily_Items\":\"$day\"" "$work/a/state.json" || fail "the daily run did not take \"$day\""
grep -q '"room":"room_Inicial"' "$work/a/state.json" || fail "the daily run did not start"
grep -q '"Modo_Sub_Juego":"Daily"' "$work/a/state.json" || fail "not a daily run"

# A server that answers the daily list with an error page, and then with a text that is no list: the
# panel stays loading and Play stays inert.
for rule in "do=fail" "do=answer&text=%3Chtml%3Ebusy%3C%2Fhtml%3E"; do
    get "_control/rule?path=/qdr/dailyrun1400.php&$rule" >/dev/null
    rm -rf "$work/e"
    mkdir "$work/e"
    printf '[S]\nN="HERO"\n' >"$work/e/save.ini"
    (cd "$runs" && "$tower" --headless --seed 11 --frames 823 --input daily.txt --data-dir "$work/e" \
        --server "$base/" --dump-state "$work/e/state.json" >/dev/null 2>&1) || fail "the daily run, $rule"
    grep -q '"room":"room_DailyRun_Mode"' "$work/e/state.json" || fail "$rule: the daily run started"
    grep -q '"Daily_Items":""' "$work/e/state.json" || fail "$rule: Daily_Items set"
done
get "_control/rule?path=/qdr/dailyrun1400.php&do=clear" >/dev/null

# A boss rush that ends on the game-over screen sends its score once.
mkdir "$work/b"
cp "$runs/bossrush.save.ini" "$work/b/save.ini"
(cd "$runs" && "$tower" --headless --seed 11 --frames 2123 --input bossrush.txt --data-dir "$work/b" \
    --server "$base/" --dump-state "$work/b/state.json" >/dev/null 2>&1) || fail "the boss rush"
grep -q '"room":"room_GameOver"' "$work/b/state.json" || fail "the boss rush did not end on the game-over screen"
scores=$(get _control/scores)
[ "$(printf '%s\n' "$scores" | grep -c .)" = 1 ] || fail "scores stored: $scores"
tab=$(printf '\t')
want="HERO${tab}941${tab}0${tab}1${tab}Alpha${tab}_Sala Inicial${tab}2${tab}1.4.0${tab}0${tab}0${tab}3${tab}1${tab}0${tab}1${tab}0"
[ "$scores" = "$want" ] || fail "score fields: $scores"
get _control/requests | grep "addv14.php" | grep -q "Content-Type: application/x-www-form-urlencoded" ||
    fail "the score form is no form body"

# No server address: nothing leaves the machine.
get _control/reset >/dev/null
mkdir "$work/c" "$work/d"
printf '[S]\nN="HERO"\n' >"$work/c/save.ini"
cp "$runs/bossrush.save.ini" "$work/d/save.ini"
(cd "$runs" && env -u TOWER_SERVER "$tower" --headless --seed 11 --frames 823 --input daily.txt --data-dir "$work/c" \
    --dump-state "$work/c/state.json" >/dev/null 2>&1) || fail "the daily run with no server"
grep -q "message: Internet connection is needed for this gamemode" "$work/c/game.log" || fail "no message"
grep -q '"room":"room_Modos_Juego"' "$work/c/state.json" || fail "the mode select was not rebuilt"
(cd "$runs" && env -u TOWER_SERVER "$tower" --headless --seed 11 --frames 2123 --input bossrush.txt \
    --data-dir "$work/d" --dump-state "$work/d/state.json" >/dev/null 2>&1) || fail "the boss rush with no server"
grep -q '"room":"room_GameOver"' "$work/d/state.json" || fail "the boss rush with no server did not end"
[ -z "$(get _control/requests)" ] || fail "requests reached the server: $(get _control/requests)"

# What the server stores survives a restart.
kill "$pid"
wait "$pid" 2>/dev/null
"$server" --port 0 --data "$work/server.db" >"$work/port2" 2>/dev/null &
pid=$!
for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s "$work/port2" ] && break; sleep 0.2; done
base="http://127.0.0.1:$(head -n 1 "$work/port2")"
[ "$(get 'qdr1400/top_general.php?r_time=0&r_mode=3&r_difficulty=0&r_basement=0')" = "1|HERO|1|2|941|" ] ||
    fail "the ranking after a restart: $(get 'qdr1400/top_general.php?r_time=0&r_mode=3&r_difficulty=0&r_basement=0')"
kill "$pid"
rm -rf "$work"
echo "ok"
