#!/usr/bin/env bash
# vexa in a real window on a virtual X display: the window opens with the
# main screen, the driver's pointer follows the host pointer to the right VGA
# pixel, a click on the sphere icon draws a sphere, and a screenshot is kept. Closing the session
# (SIGTERM, which the window system turns into a quit) ends with status 1.
#
#   window_session.sh VEXA PROBE DATA_DIR OUT_DIR
# vexa starts in a folder holding a copy of DATA_DIR, or in an empty folder
# when DATA_DIR is "" (an installed vexa then works in the user's folder).
# Exit 77 (skipped) when Xvfb or xdotool is not installed.
set -uo pipefail
vexa=$1 probe=$2 data=$3 out=$4

. "$(dirname "$0")/../../scripts/x_session.sh"
if tool=$(missing_x_tool); then
  echo "SKIPPED: $tool is not installed (apt-get install xvfb xdotool)"
  exit 77
fi

begin_x_session
fail() {
  echo "FAILED: $*"
  if [ -n "${window:-}" ]; then
    mkdir -p "$out" && "$probe" shot "$window" "$out/window_session_failed.png" 2>/dev/null &&
      echo "the window at the failure: $out/window_session_failed.png"
  fi
  [ -s "$work/vexa.log" ] && { echo "--- vexa's output:"; cat "$work/vexa.log"; }
  exit 1
}

start_xvfb 1024x768x24 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
start_vexa "$vexa" "$data" ASAN_OPTIONS=detect_leaks=0
if ! find_vexa_window; then
  kill -0 "$vexa_pid" 2>/dev/null && fail "no window titled VEXA"
  fail "vexa ended before its window opened"
fi

# Under 1024 x 768 the window is the VGA screen at its own size.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 640 ] && [ "$HEIGHT" = 480 ] || fail "window is ${WIDTH}x${HEIGHT}, expected 640x480"

pixel() { "$probe" pixel "$window" "$1" "$2"; }
area() { "$probe" area "$window" "$1" "$2"; }
# Waits until the area around (x, y) is not $3 (the picture has caught up).
wait_change() {
  for _ in $(seq 100); do
    [ "$(area "$1" "$2")" != "$3" ] && return 0
    sleep 0.05
  done
  return 1
}
# Waits until the area around (x, y) is $3 again.
wait_same() {
  for _ in $(seq 100); do
    [ "$(area "$1" "$2")" = "$3" ] && return 0
    sleep 0.05
  done
  return 1
}

# The start-up has finished drawing: the window is not all black and stays
# the same for a while (the start-up pauses on its messages).
black="0 0 0
0 0 0
0 0 0
0 0 0"
stable=""
for i in $(seq 120); do
  "$probe" shot "$window" "$work/shot_$((i % 2)).png" >/dev/null 2>&1 || fail "cannot read the window"
  if [ "$i" -gt 1 ] && cmp -s "$work/shot_0.png" "$work/shot_1.png" &&
     [ "$(pixel 320 240; pixel 100 100; pixel 600 20; pixel 20 460)" != "$black" ]; then
    stable=1
    break
  fi
  sleep 0.5
done
[ -n "$stable" ] || fail "the window never settled on a picture"

# The driver's pointer is drawn where the host pointer is, and only there:
# move it away from a spot, onto it, and away again.
spot_x=200 spot_y=150 away_x=450 away_y=330
xdotool mousemove --window "$window" "$away_x" "$away_y"
sleep 0.5
plain=$(area "$spot_x" "$spot_y")
xdotool mousemove --window "$window" "$spot_x" "$spot_y"
wait_change "$spot_x" "$spot_y" "$plain" || fail "no pointer drawn at ($spot_x, $spot_y)"
xdotool mousemove --window "$window" "$away_x" "$away_y"
wait_same "$spot_x" "$spot_y" "$plain" || fail "the pointer stayed at ($spot_x, $spot_y)"

# A click on the sphere icon of the icon strip (button code 46) reaches the
# program: the picture changes while the pointer stays put (the sphere is
# drawn, or the status line says why it cannot be). xdotool presses and
# releases at once, so this is also the click that comes and goes between
# two polls of the program.
icon_x=75 icon_y=463
xdotool mousemove --window "$window" "$icon_x" "$icon_y"
sleep 0.5
"$probe" shot "$window" "$work/before.png" || fail "cannot read the window"
blue_before=$("$probe" count "$window" 310 180 410 280 0 0 170)
xdotool click 1
changed=""
for _ in $(seq 100); do
  sleep 0.1
  "$probe" shot "$window" "$work/after.png" || fail "cannot read the window"
  cmp -s "$work/before.png" "$work/after.png" || { changed=1; break; }
done
kill -0 "$vexa_pid" 2>/dev/null || fail "vexa ended after a click"
[ -n "$changed" ] || fail "a click on the sphere icon at ($icon_x, $icon_y) changed nothing"
# The change is the sphere: its blue wireframe (colour 1, the first shape's
# colour) fills the box of one unit around the view centre (360, 230) at the
# start zoom of 50, where the empty view was all black. The first change may
# be the pressed icon or the loading message: give the drawing time on a busy
# machine.
sphere_box="310 180 410 280"
for _ in $(seq 100); do
  blue=$("$probe" count "$window" $sphere_box 0 0 170)
  [ "$blue" -ge 400 ] 2>/dev/null && break
  sleep 0.1
done
echo "blue pixels of the sphere: before $blue_before, after $blue"
[ "$blue_before" = 0 ] || fail "the empty view already had $blue_before blue pixels"
[ "$blue" -ge 400 ] 2>/dev/null || fail "no sphere drawn after the click: $blue blue pixels in ($sphere_box)"
mkdir -p "$out"
"$probe" shot "$window" "$out/window_session.png" || fail "cannot take the screenshot"
echo "screenshot: $out/window_session.png"

kill -TERM "$vexa_pid"
wait "$vexa_pid"
status=$?
vexa_pid=""
[ "$status" = 1 ] || fail "vexa ended with status $status after the quit, expected 1"
echo "window session passed"
