# Sourced by the relay tests once $relay (the stand-in relay) and $work (a scratch folder) are set: fail()
# and start_relay SECONDS, which starts the relay on a free port, logging to $work/relay.log and ending by
# itself after SECONDS, and sets $pid and $port.
fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null
    rm -rf "$work"
    exit 1
}
start_relay() {
    "$relay" --port 0 --log "$work/relay.log" --max-seconds "$1" >"$work/port" 2>"$work/relay.err" &
    pid=$!
    for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s "$work/port" ] && break; sleep 0.2; done
    port=$(head -n 1 "$work/port")
    [ -n "$port" ] || fail "the relay printed no port"
}
