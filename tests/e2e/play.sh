#!/usr/bin/env bash
# Plays the real game on a virtual X display with real key presses:
#   play.sh window GAME DATA_DIR OUT_DIR
#       in a window: title, character select, stage select, and a fight in
#       which player 1 walks up to player 2 and hits
#   play.sh fullscreen GAME DATA_DIR OUT_DIR
#       full screen on a screen wider than 4:3, where the picture must be
#       scaled up with its aspect kept
# Both end on Escape with exit status 0. Screenshots and logs stay in OUT_DIR.
set -eEuo pipefail

mode=$1
game=$2
data=$3
E2E_OUT=$4
mkdir -p "$E2E_OUT"
rm -f "$E2E_OUT"/*.png
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

play_in_a_window() {
    start_display 1024x768
    start_game window "$game" -window
    wait_window
    at=$window_at
    say "window at $at"

    # The first picture waits for every asset to load.
    SEE_SECONDS=15 see title --at "$at" || fail "no title screen"
    # Xvfb renders nothing directly, so the game presents without OpenGL,
    # whose only form here is Mesa's software rasterizer.
    if grep -q -E 'libGLX|libGL\.|swrast|gallium|libLLVM' "/proc/$game_pid/maps"; then
        fail "the game loaded OpenGL on a display without direct rendering"
    fi
    press_until w select --at "$at"
    # Both cursors start on the random cell, which has no preview; one step to
    # the right lands both on WANG, whose preview shows in each player's colour.
    press d
    press Right
    see previews --at "$at" || fail "the cursors did not move to a character"
    # A decided player's keys do nothing more, so these may be pressed again.
    press_until w decided --at "$at"
    press_until Up stages --at "$at"
    press_until d stage --at "$at" --stage "$data/image/background/hitogomi.png"
    press_until w battle --at "$at"
    battle_start=$last_shot

    # Keys pressed before the last frames of the round call are lost: wait for
    # the round timer to count.
    SEE_SECONDS=10 see timer --at "$at" --ref "$battle_start" || fail "the round did not start"
    # Player 1 walks from cell 0 to cell 2, next to player 2, and jabs.
    press d
    sleep 0.3
    press d
    sleep 0.3
    press_until w hit2 --at "$at"
    quit_game
}

play_full_screen() {
    start_display 1280x720
    start_window_manager
    start_game fullscreen "$game"
    wait_window
    SEE_SECONDS=15 see fullscreen || fail "the full-screen picture is not the 800x600 one scaled with its aspect kept"
    quit_game
}

started=$SECONDS
cd "$data"
case "$mode" in
window) play_in_a_window ;;
fullscreen) play_full_screen ;;
*) fail "unknown mode '$mode'" ;;
esac
say "$mode run: $((SECONDS - started)) s"
