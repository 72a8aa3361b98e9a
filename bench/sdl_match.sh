#!/usr/bin/env bash
# One whole match of the real game on the SDL backend, played through
# xdotool on the display in $DISPLAY, under /usr/bin/time so that its peak
# resident memory lands in RESULTS/sdl_rss.txt. Both players take the random
# cell and player 1 the random stage; player 1 walks in and strikes in round
# 1, then every round runs to its time-up until the match ends (by round 5 at
# the latest) and the title shows again; then Escape ends the game.
#
#   bash bench/sdl_match.sh GAME RESULTS
set -euo pipefail

GAME=$1
RESULTS=$2
LONGEST_MATCH_S=480

/usr/bin/time -f '%M' -o "$RESULTS/sdl_rss.txt" "$GAME" -window > "$RESULTS/sdl_game.log" 2>&1 &
TIMED=$!
window=$(xdotool search --sync --name 'ZORVAN PELTIK DRUMASH' | head -1)
xdotool mousemove --window "$window" 400 300

# A key must be seen down in one pass and up in a later one to count once.
press() {
    xdotool keydown "$@"
    sleep 0.15
    xdotool keyup "$@"
    sleep 0.35
}

# The title leaves the field between y 380 and 440 white; the battle and
# the select never do.
title_shown() {
    [ "$(import -window "$window" -crop 400x60+50+380 +repage -format '%[min]' info: 2> /dev/null)" = 65535 ]
}

press w        # title -> select
press w Up     # both players decide on the random cell
press w        # player 1 decides on the random stage: the battle starts
sleep 3.5      # the intro of round 1
press d
press d
press w
press s

started=$SECONDS
until title_shown; do
    if ((SECONDS - started > LONGEST_MATCH_S)); then
        echo "the match did not end within $LONGEST_MATCH_S s" > "$RESULTS/sdl_match_status.txt"
        break
    fi
    sleep 5
done
[ -e "$RESULTS/sdl_match_status.txt" ] || echo "whole match played" > "$RESULTS/sdl_match_status.txt"
echo "$((SECONDS - started))" > "$RESULTS/sdl_match_seconds.txt"
press Escape
wait "$TIMED"
