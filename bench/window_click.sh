#!/usr/bin/env bash
# A click in the real window: vexa on a virtual display of its own (Xvfb,
# 1920 x 1080), its window made 1920 x 1080, then the sphere icon clicked
# CLICKS times (each click draws the icon pressed, reads the catalogue mesh
# and draws one more sphere). Prints how long a click took to show (from
# the start of xdotool to the first changed pixel, median and slowest) and
# the CPU time vexa spent per click (utime + stime over the clicks, less what
# it spends idle over as long).
#
#   window_click.sh VEXA DATA_DIR LATENCY_TOOL [CLICKS]
# Prints "not measured" and ends with status 0 when Xvfb or xdotool is missing.
set -uo pipefail
vexa=$1 data=$2 latency=$3 clicks=${4:-20}

. "$(dirname "$0")/../scripts/x_session.sh"
if tool=$(missing_x_tool); then
  echo "click: not measured ($tool is not installed)"
  exit 0
fi

begin_x_session
give_up() {
  echo "click: not measured ($*)"
  exit 0
}

start_xvfb 1920x1080x24 || give_up "Xvfb did not start"
start_vexa "$vexa" "$data"
find_vexa_window || give_up "no window titled VEXA"
xdotool windowmove "$window" 0 0
xdotool windowsize "$window" 1920 1080
sleep 6  # the start-up messages and their pauses

# Window positions of VGA pixels: the picture is doubled, 320 across and 60
# down from the window's corner.
at() { echo $((320 + 2 * $1)) $((60 + 2 * $2)); }
# The click goes where the pointer is; the answer is watched on the shape
# count at the start of the line above the icons ("{1/1}{Sphe0}...").
read -r button_x button_y <<<"$(at 75 463)"
read -r watch_x watch_y <<<"$(at 130 439)"
xdotool mousemove --window "$window" "$button_x" "$button_y"
sleep 1

ticks() { awk '{print $14 + $15}' "/proc/$vexa_pid/stat"; }
tick_ms=$((1000 / $(getconf CLK_TCK)))
start=$(date +%s%N)
idle_before=$(ticks)
sleep $((clicks * 45 / 100 + 1))
idle_after=$(ticks)
idle_ns=$(($(date +%s%N) - start))

start=$(date +%s%N)
busy_before=$(ticks)
answers=$("$latency" "$window" "$watch_x" "$watch_y" "$clicks") || give_up "the clicks were not answered"
busy_after=$(ticks)
busy_ns=$(($(date +%s%N) - start))
moves=$("$latency" "$window" "$button_x" "$button_y" "$clicks" move) || give_up "the pointer did not follow"

awk -v a="$answers" -v m="$moves" -v ib="$idle_before" -v ia="$idle_after" -v in_="$idle_ns" -v bb="$busy_before" \
  -v ba="$busy_after" -v bn="$busy_ns" -v n="$clicks" -v t="$tick_ms" 'BEGIN {
  split(a, f, " ");
  split(m, g, " ");
  idle = (ia - ib) * t * bn / in_;
  how = f[3] == "xdotool" ? "sent by xdotool, its start included" : "sent through the X test extension";
  printf "click on the sphere icon (1920x1080 window): answered in %s ms median, %s ms slowest (%s)\n", f[1], f[2], how;
  printf "  a move of the pointer: %s ms median, %s ms slowest (the same road, next to no work)\n", g[1], g[2];
  printf "  CPU per click: %.1f ms (%d ms over %d clicks, less %.0f ms idle)\n", ((ba - bb) * t - idle) / n, (ba - bb) * t, n, idle;
}'
