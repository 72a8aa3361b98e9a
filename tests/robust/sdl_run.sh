#!/usr/bin/env bash
# Runs the real game with its SDL backend on a private Xvfb display, walks
# it from the title through the select into a battle with real key presses,
# and ends it as asked. Prints the game's exit status as "exit N" and
# "battle yes|no" (whether the screen showed a stage by then).
#
#   sdl_run.sh BINARY DATA_DIR close|escape|sigterm
#
# close: the window is asked to close as a window manager's close button
# does (WM_DELETE_WINDOW); there is no window manager on the display.
# escape: Escape is pressed. sigterm: the game is sent SIGTERM, as a
# session's end does. SDL_AUDIODRIVER and the like pass through.
set -u
binary=$1 data=$2 ending=$3
work=$(mktemp -d /tmp/drumash-sdl-XXXXXX)
xvfb_pid= game_pid=
cleanup() {
  [[ -n "$game_pid" ]] && kill -9 "$game_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "sdl_run: $*"; exit 1; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do [[ -s "$work/display" ]] && break; sleep 0.05; done
[[ -s "$work/display" ]] || fail "Xvfb gave no display"
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY
# On a busy machine the display may not take clients at once.
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

# Under AddressSanitizer, the X11 and D-Bus libraries that SDL loads keep
# memory to the end (some from modules already unloaded, which cannot be
# named in a suppression): leaks are checked on the headless runs instead.
[[ -n "${ASAN_OPTIONS:-}" ]] && export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
(cd "$data" && exec "$binary" -window) >"$work/game.log" 2>&1 &
game_pid=$!
window=
for _ in $(seq 400); do
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window showed: $(cat "$work/game.log")"
  window=$(xdotool search --onlyvisible --name '^ZORVAN PELTIK DRUMASH$' 2>/dev/null | head -n1)
  [[ -n "$window" ]] && break
  sleep 0.05
done
[[ -n "$window" ]] || fail "no window"
xdotool windowfocus --sync "$window" 2>/dev/null || true

# A key held this long is seen by at least one frame even on a busy machine.
press() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.15
}

# The battle lays a stage picture over the white field; the title and the
# select (whose stage choice is the random one) leave it white.
battle_shown() {
  xwd -id "$window" -silent -display "$DISPLAY" >"$work/screen.xwd" 2>/dev/null || return 1
  [[ -n "${SDL_RUN_SHOT:-}" ]] && convert "xwd:$work/screen.xwd" "$SDL_RUN_SHOT"
  local white
  white=$(convert "xwd:$work/screen.xwd" -crop 800x450+0+75 -fill black +opaque white -format '%[fx:mean]' info:)
  awk -v w="${white:-1}" 'BEGIN { exit !(w < 0.5) }'
}

# W leaves the title, W and Up decide both players' (random) cells, W takes
# the random stage; in the battle they are attacks. A press that a stalled
# frame missed is simply made again.
battle=no
for _ in 1 2 3 4 5 6; do
  press w
  press Up
  sleep 0.5
  if battle_shown; then battle=yes; break; fi
done

case "$ending" in
  close) /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$window" || fail "cannot close the window" ;;
  sigterm) kill -TERM "$game_pid" ;;
  *) press Escape ;;
esac
for _ in $(seq 200); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$game_pid" 2>/dev/null; then fail "the game did not end"; fi
wait "$game_pid"
status=$?
game_pid=
echo "battle $battle"
echo "exit $status"
sed 's/^/log: /' "$work/game.log"
