#!/usr/bin/env bash
# Key-to-screen time of the real game in a window on a private Xvfb: local
# play, and online as the host against a headless peer over loopback, with
# no added delay and with 100 ms of added round trip (a relay that holds
# every datagram 50 ms each way). The XTest client moves player 1's select
# cursor with D and A and times until the "1P" label has moved.
#
#   bench/key_to_screen.sh BUILD RESULTS [SAMPLES]
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$1
RESULTS=$2
SAMPLES=${3:-100}
PORT=$((40000 + RANDOM % 10000))
# The "1P" label under cells 6 and 7 of the select grid.
BOX=(377 372 100 20)

mkdir -p "$RESULTS"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$RESULTS/keys-display" 2> "$RESULTS/keys-xvfb.log" &
XVFB=$!
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    kill "$XVFB" 2> /dev/null || true
}
trap cleanup EXIT
for ((tries = 0; tries < 100; ++tries)); do
    [ -s "$RESULTS/keys-display" ] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$RESULTS/keys-display")"
printf 'end 1000000\n' > "$RESULTS/keys-idle.txt"
cd "$ROOT/data"

# measure NAME GAME_ARGS...: the game in a window, into the select, then the samples.
measure() {
    local name=$1
    shift
    "$BUILD/drumash" -window "$@" 2> "$RESULTS/keys-$name.err" &
    local game=$!
    pids+=("$game")
    for ((tries = 0; tries < 200; ++tries)); do
        xdotool search --name '^ZORVAN PELTIK DRUMASH$' > /dev/null 2>&1 && break
        sleep 0.05
    done
    sleep 2
    xdotool key --delay 60 w
    sleep 1
    "$BUILD/drumash-bench-keys" "$SAMPLES" d a "${BOX[@]}" > "$RESULTS/keys-$name.json"
    kill "$game" 2> /dev/null || true
    wait "$game" 2> /dev/null || true
}

echo "key to screen, local..." >&2
measure local

echo "key to screen, online over loopback..." >&2
"$BUILD/drumash-replay" --join "127.0.0.1:$PORT" "$RESULTS/keys-idle.txt" > /dev/null 2>&1 &
pids+=($!)
measure online-0ms -host "$PORT"

echo "key to screen, online with 100 ms round trip..." >&2
python3 "$ROOT/bench/udp_delay.py" "$((PORT + 1))" "$((PORT + 2))" 50 120 &
pids+=($!)
sleep 0.5
"$BUILD/drumash-replay" --join "127.0.0.1:$((PORT + 1))" "$RESULTS/keys-idle.txt" > /dev/null 2>&1 &
pids+=($!)
measure online-100ms -host "$((PORT + 2))"
