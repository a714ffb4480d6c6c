#!/bin/bash
# The stand-in relay's rules, with raw participants: "netid" added to "positionUpdate" (with and without a
# trailing "|"), a client's "connected" and "newPlayer" never passed on, nothing passed on for a participant
# still waiting for a partner, a malformed frame dropping its sender and "playerLeft" telling the other.
relay=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
. "$(dirname "$0")/relay_start.sh"
start_relay 60

hex() { od -An -tx1 | tr -d ' \n'; }
client() {  # client TEXT: a ClientPacket
    printf "\\x$(printf %02x $((${#1} + 2)))%s\\x00" "$1"
}
server() {  # server HEADER DATA: the ServerPacket's bytes in hex
    local n=$((2 + ${#1} + 1 + ${#2} + 1))
    printf "\\x$(printf %02x $((n % 256)))\\x$(printf %02x $((n / 256)))%s\\x00%s\\x00" "$1" "$2" | hex
}
seen() { grep -q "^$1\$" "$work/relay.log" || fail "no line \"$1\" (${2:-})"; }

exec 3<>"/dev/tcp/127.0.0.1/$port" || fail "participant 1"
sleep 0.2
exec 4<>"/dev/tcp/127.0.0.1/$port" || fail "participant 2"
sleep 0.2
exec 5<>"/dev/tcp/127.0.0.1/$port" || fail "participant 3"
sleep 0.2
client "positionUpdate|x|1|y|2" >&3
client "positionUpdate|x|1|" >&3
client "connected|netid|9|host|1" >&4
client "newPlayer|netid|9|x|0|y|0" >&4
client "throwBomb" >&5
client "throwBomb" >&4
sleep 0.3
printf '\x02\x00' >&3
sleep 0.5

seen "out 1 $(server connected 'netid|1|host|1')" "the first hosts"
seen "out 2 $(server connected 'netid|2|host|0')" "the second is a guest"
seen "out 1 $(server newPlayer 'netid|2|x|320|y|180')" "the host hears of the guest"
seen "out 2 $(server positionUpdate 'x|1|y|2|netid|1')" "netid added"
seen "out 2 $(server positionUpdate 'x|1|netid|1')" "netid added after a trailing bar"
seen "out 1 $(server throwBomb '')" "a message without pairs"
seen "refused 2 $(client 'connected|netid|9|host|1' | hex) relay message"
seen "refused 2 $(client 'newPlayer|netid|9|x|0|y|0' | hex) relay message"
seen "refused 3 $(client throwBomb | hex) not in a game"
[ "$(grep -c "^out 1 ....636f6e6e656374656400" "$work/relay.log")" = 1 ] || fail "a second connected for the host"
seen "leave 1 malformed frame"
seen "out 2 $(server playerLeft 'netid|1')" "the guest hears that the host left"
grep -q "^out 3" "$work/relay.log" && fail "the waiting participant was sent something"

exec 3>&- 4>&- 5>&-
kill "$pid" 2>/dev/null
rm -rf "$work"
echo "relay roles: ok"
