#!/usr/bin/env bash
# vexa in a real window on a virtual X display: the window opens with the
# main screen, the driver's pointer follows the host pointer to the right VGA
# pixel, a click is taken, and a screenshot is kept. Closing the session
# (SIGTERM, which the window system turns into a quit) ends with status 1.
#
#   window_session.sh VEXA PROBE DATA_DIR OUT_DIR
# Exit 77 (skipped) when Xvfb or xdotool is not installed.
set -uo pipefail
vexa=$1 probe=$2 data=$3 out=$4

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (apt-get install xvfb xdotool)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid="" vexa_pid=""
cleanup() {
  [ -n "$vexa_pid" ] && kill "$vexa_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  [ -s "$work/vexa.log" ] && { echo "--- vexa's output:"; cat "$work/vexa.log"; }
  exit 1
}

# A display number of its own, chosen by the server.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

mkdir "$work/run"
cp -R "$data"/. "$work/run/"
(cd "$work/run" && ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 exec "$vexa" >"$work/vexa.log" 2>&1) &
vexa_pid=$!

window=""
for _ in $(seq 200); do
  window=$(xdotool search --name '^VEXA$' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  kill -0 "$vexa_pid" 2>/dev/null || fail "vexa ended before its window opened"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled VEXA"

# Under 1024 x 768 the window is the VGA screen at its own size.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 640 ] && [ "$HEIGHT" = 480 ] || fail "window is ${WIDTH}x${HEIGHT}, expected 640x480"

pixel() { "$probe" pixel "$window" "$1" "$2"; }
# Waits until the pixel at (x, y) is not $3 (the picture has caught up).
wait_change() {
  for _ in $(seq 100); do
    [ "$(pixel "$1" "$2")" != "$3" ] && return 0
    sleep 0.05
  done
  return 1
}

# The main screen is drawn: the window is no longer all black.
drawn=""
for _ in $(seq 200); do
  "$probe" shot "$window" "$work/start.png" >/dev/null 2>&1 &&
    [ "$(pixel 320 240)$(pixel 100 100)$(pixel 600 20)$(pixel 20 460)" != "0 0 0
0 0 0
0 0 0
0 0 0" ] && { drawn=1; break; }
  sleep 0.1
done
[ -n "$drawn" ] || fail "the window stayed black"

# The pointer's hot spot pixel is inverted where the host pointer is, and
# only there: move it away from a spot and back.
spot_x=200 spot_y=150 away_x=450 away_y=330
xdotool mousemove --window "$window" "$away_x" "$away_y"
sleep 0.5
plain=$(pixel "$spot_x" "$spot_y")
xdotool mousemove --window "$window" "$spot_x" "$spot_y"
wait_change "$spot_x" "$spot_y" "$plain" || fail "no pointer at ($spot_x, $spot_y): pixel stays $plain"
under=$(pixel "$spot_x" "$spot_y")
xdotool mousemove --window "$window" "$away_x" "$away_y"
wait_change "$spot_x" "$spot_y" "$under" || fail "the pointer stayed at ($spot_x, $spot_y)"

xdotool click 1
sleep 1
kill -0 "$vexa_pid" 2>/dev/null || fail "vexa ended after a click"
mkdir -p "$out"
"$probe" shot "$window" "$out/window_session.png" || fail "cannot take the screenshot"
echo "screenshot: $out/window_session.png"

kill -TERM "$vexa_pid"
wait "$vexa_pid"
status=$?
vexa_pid=""
[ "$status" = 1 ] || fail "vexa ended with status $status after the quit, expected 1"
echo "window session passed"
