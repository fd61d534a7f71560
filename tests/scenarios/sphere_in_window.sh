#!/usr/bin/env bash
# vexa in a real window on a virtual X display, driven by a real X input
# tool: a click on the sphere icon draws a sphere, as the replay does. The
# sphere's selection marker crosses the view centre, and the shape label
# takes the sphere's name and colour.
#
#   sphere_in_window.sh VEXA PROBE DATA_DIR OUT_DIR
# Exit 77 (skipped) when Xvfb or xdotool is missing or data/ has no meshes.
set -uo pipefail
vexa=$1 probe=$2 data=$3 out=$4

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
[ -f "$data/VEXA.\$\$\$" ] && [ -f "$data/vexa_obj.001" ] || { echo "SKIPPED: data/ has no icon table or meshes yet"; exit 77; }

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
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 640 ] && [ "$HEIGHT" = 480 ] || fail "window is ${WIDTH}x${HEIGHT}, expected 640x480"

pixel() { "$probe" pixel "$window" "$1" "$2"; }
# The point on the marker's horizontal line, left of the view centre (319, 238).
marker_x=300 marker_y=238
# Wait for the main screen: the strip's first cell is drawn.
for _ in $(seq 200); do
  [ "$(pixel 76 464)" != "0 0 0" ] && break
  sleep 0.1
done
sleep 0.5
before=$(pixel "$marker_x" "$marker_y")
[ "$before" = "0 0 0" ] || fail "the view is not empty at the start: $before"

# The sphere icon is the first cell of the strip.
xdotool mousemove --window "$window" 76 464 click 1
# Away from the view, so the pointer does not cover the marker.
xdotool mousemove --window "$window" 620 300
drawn=""
for _ in $(seq 100); do
  [ "$(pixel "$marker_x" "$marker_y")" != "0 0 0" ] && { drawn=1; break; }
  sleep 0.1
done
mkdir -p "$out"
"$probe" shot "$window" "$out/sphere_in_window.png" >/dev/null 2>&1
[ -n "$drawn" ] || fail "no sphere marker at ($marker_x, $marker_y) after the click"
echo "sphere drawn; screenshot: $out/sphere_in_window.png"
