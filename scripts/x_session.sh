# A virtual X display and vexa in a real window on it, for the scripts that
# drive it (tests/sdl/window_session.sh, bench/window_click.sh, bench/run.sh).
# Sourced, by sh or bash; each function answers with its status and the
# caller says what went wrong.

# Prints the first of Xvfb and xdotool that is not installed; status 1 when
# both are.
missing_x_tool() {
  local tool
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool"; return 0; }
  done
  return 1
}

# A scratch folder $work, removed at exit with the server and vexa ended.
begin_x_session() {
  work=$(mktemp -d)
  xvfb_pid="" vexa_pid="" window=""
  trap end_x_session EXIT
}
end_x_session() {
  [ -n "$vexa_pid" ] && kill "$vexa_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}

# start_xvfb WxHxD: a server on a display number of its own, chosen by the
# server, exported as DISPLAY. Its messages go to $work/xvfb.log.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(cat "$work/display")"
}

# start_vexa VEXA DATA_DIR [NAME=VALUE...]: vexa in the background ($vexa_pid)
# in a folder holding a copy of DATA_DIR, or an empty one when DATA_DIR is "",
# with the variables given; its output goes to $work/vexa.log.
start_vexa() {
  local vexa=$1 data=$2
  shift 2
  mkdir "$work/run"
  [ -z "$data" ] || cp -R "$data"/. "$work/run/"
  (cd "$work/run" && exec env "$@" SDL_VIDEODRIVER=x11 "$vexa" >"$work/vexa.log" 2>&1) &
  vexa_pid=$!
}

# Waits for the window titled VEXA ($window); status 1 when it does not come
# within 20 seconds or vexa ends first.
find_vexa_window() {
  for _ in $(seq 200); do
    window=$(xdotool search --name '^VEXA$' 2>/dev/null | head -1)
    [ -n "$window" ] && return 0
    kill -0 "$vexa_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
