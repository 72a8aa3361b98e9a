# Helpers shared by the end-to-end scripts: a private X display, real key
# presses, screenshots judged by screen_check.py, and a game process whose
# exit status is read. Source it after setting E2E_OUT, the folder that keeps
# this run's screenshots and logs, from a script run with `set -eEuo pipefail`.

# The game reads a snapshot per frame (17 ms or more): a key held this long
# is seen by at least one frame even on a busy machine.
KEY_HOLD=0.06

xvfb_pid=
wm_pid=
game_pid=
shot_count=0
last_shot=

say() { echo "e2e: $*"; }
fail() { echo "e2e: FAILED: $*" >&2; exit 1; }
trap 'echo "e2e: FAILED at ${BASH_SOURCE[0]}:$LINENO: $BASH_COMMAND" >&2' ERR

stop_pid() {
    if [[ -n "$1" ]] && kill "$1" 2>/dev/null; then
        wait "$1" 2>/dev/null || true
    fi
}

# Stops what this script started, newest first.
stop_display() {
    stop_pid "$game_pid"; game_pid=
    stop_pid "$wm_pid"; wm_pid=
    stop_pid "$xvfb_pid"; xvfb_pid=
}

# One checker for the whole run: a Python start per screenshot costs more
# than the screenshot.
coproc CHECKER { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screen_check.py" --serve; }
checker_pid=$CHECKER_PID
trap 'stop_display; stop_pid "$checker_pid"' EXIT

# start_display WIDTHxHEIGHT: a new Xvfb on a display number it picks itself.
# -noreset: by default the server resets when its last client, the game,
# leaves, and an xdotool call in that moment finds no display.
start_display() {
    stop_display
    local number_file="$E2E_OUT/display"
    rm -f "$number_file"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$number_file" 2>"$E2E_OUT/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s "$number_file" ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start (see $E2E_OUT/xvfb.log)"
        sleep 0.05
    done
    [[ -s "$number_file" ]] || fail "Xvfb gave no display number"
    export DISPLAY=":$(head -n1 "$number_file")"
    # A desktop session's Wayland would otherwise win over the X display.
    unset WAYLAND_DISPLAY
    say "display $DISPLAY, screen $1"
}

# A window manager is what turns a full-screen request into a window the
# size of the screen; a bare X server leaves the window at its asked size.
start_window_manager() {
    matchbox-window-manager -use_titlebar no 2>"$E2E_OUT/wm.log" &
    wm_pid=$!
}

# start_game LOGNAME COMMAND...: runs the game in the background.
start_game() {
    local log="$E2E_OUT/$1.log"
    shift
    "$@" >"$log" 2>&1 &
    game_pid=$!
}

# wait_window: once the game's window is mapped, gives it the keyboard and
# sets window_at to its top-left corner as X,Y.
wait_window() {
    local window geometry
    # The window may be replaced while the game sets itself up; ask again
    # until one answers.
    for _ in $(seq 200); do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window showed"
        window=$(xdotool search --onlyvisible --name '^ZORVAN PELTIK DRUMASH$' 2>/dev/null | head -n1) || true
        if [[ -n "$window" ]] && geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null); then
            xdotool windowfocus --sync "$window" 2>/dev/null || true
            window_at=$(awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x "," y}' <<<"$geometry")
            return 0
        fi
        sleep 0.05
    done
    fail "no game window appeared"
}

press() {
    xdotool keydown "$1"
    sleep "$KEY_HOLD"
    xdotool keyup "$1"
    sleep "$KEY_HOLD"
}

# see CHECK [checker options...]: takes screenshots until one passes the
# check, for up to SEE_SECONDS (default 3). Every screenshot stays in E2E_OUT;
# last_shot names the newest.
see() {
    local check=$1 verdict= deadline=$((SECONDS + ${SEE_SECONDS:-3}))
    shift
    while :; do
        shot_count=$((shot_count + 1))
        last_shot=$(printf '%s/%02d-%s.png' "$E2E_OUT" "$shot_count" "$check")
        printf '%q ' "$DISPLAY" "$last_shot" "$check" "$@" >&"${CHECKER[1]}"
        echo >&"${CHECKER[1]}"
        read -r -t 20 verdict <&"${CHECKER[0]}" || fail "the screen checker did not answer"
        [[ "$verdict" == *": yes" ]] && { say "$verdict"; return 0; }
        ((SECONDS < deadline)) || break
        sleep 0.1
    done
    say "$verdict"
    return 1
}

# press_until KEY CHECK [checker options...]: presses KEY until the screen
# passes CHECK, at most three times. Only for keys whose extra presses
# cannot move the game past the state checked for.
press_until() {
    local key=$1
    shift
    for _ in 1 2 3; do
        press "$key"
        see "$@" && return 0
        say "pressing $key again"
    done
    fail "$key did not lead to a screen passing '$1'"
}

# quit_game: Escape, then the game must end by itself with status 0.
quit_game() {
    local status=0
    press Escape
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game is still running 5 s after Escape"
    wait "$game_pid" || status=$?
    game_pid=
    [[ "$status" -eq 0 ]] || fail "the game exited with status $status"
    say "Escape: exit status 0"
}
