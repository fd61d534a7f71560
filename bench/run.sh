#!/bin/sh
# The benchmarks; tests never time anything and ./test.sh runs none of this.
#
#   sh bench/run.sh              everything (about ten minutes)
#   sh bench/run.sh converter    only the converter (sizes, fan)
#   sh bench/run.sh window       only the window (present, click)
#   sh bench/run.sh modeller     only the modeller headless (redraw, pick, drag, POV write)
#
# Builds bench/ optimised (-O2, no sanitizers) in build-bench/ at the top of
# the repository ($BENCH_BUILD_DIR), and for the click and the modeller's own
# benchmark the modeller's release build in build-release/
# ($BENCH_RELEASE_DIR). Prints:
#
# converter  closed torus side files of 100 000, 1 000 000 and 10 000 000
#            triangles ($BENCH_SIZES), vexa2pov -s60 against the bare pass
#            (from_chars, to_chars, the same lines written): the median of
#            alternating runs ($BENCH_RUNS at 1 000 000 and beyond, three times
#            as many below), the ratio at each size, the time per tenfold
#            step, and the peak memory per input triangle (whole process, and
#            net of the program's memory on an empty input); then a zigzag fan
#            of 40 000 and 200 000 faces around one vertex.
#            Targets: ratio within 1.5 at 1 000 000; at most 12x per tenfold
#            step; under 120 bytes per triangle; the fan under 0.3 s at 40 000
#            and under 2 s at 200 000.
# window     a present of 640 x 480 into a 1920 x 1080 window, and a click in
#            the real window, each on a virtual display of its own (Xvfb); not
#            measured where there is no Xvfb. Targets: a present under 2 ms, a
#            click answered within one 16 ms frame.
# modeller   the modeller headless on the tests' machine, started up on a copy
#            of data/, with a scene made through its own commands (catalogue
#            shapes, triangle files, group instances) that fills the triangle
#            store: medians of full redraws, picks, drag steps (one pointer
#            move each) and POV writes ($BENCH_REPEATS redraws, 200, and as
#            many of the others as each line says). The fast redraw from the
#            cache is measured on the same scene at half the store, the most
#            the cache serves. Target: a full redraw under 8 ms.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
build=${BENCH_BUILD_DIR:-$repo/build-bench}
release=${BENCH_RELEASE_DIR:-$repo/build-release}
runs=${BENCH_RUNS:-5}
repeats=${BENCH_REPEATS:-200}
sizes=${BENCH_SIZES:-"100000 1000000 10000000"}
what=${1:-all}
compiler=""
if command -v clang++ >/dev/null 2>&1; then compiler="-DCMAKE_CXX_COMPILER=clang++"; fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release $compiler >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
bin=$build/bin
data=$build/data
mkdir -p "$data"

# measure COMMAND...: "SECONDS PEAK_KB" of one run; stops on a failed run.
measure() {
  rm -f "$data/out.pov"
  result=$("$bin/bench_measure" "$@")
  set -- $result
  if [ "$3" != 0 ]; then echo "a benchmark command failed (status $3)" >&2; exit 1; fi
  echo "$1 $2"
}

# median FILE: the median of the first column, and the largest second column.
median() {
  sort -n "$1" | awk '{t[NR] = $1; if ($2 > kb) kb = $2} END {printf "%s %d\n", t[int((NR + 1) / 2)], kb}'
}

converter() {
  echo "== converter"
  : >"$data/empty.ptx"
  base_kb=$(measure "$bin/vexa2pov" "$data/empty.ptx" "$data/out.pov")
  base_kb=${base_kb#* }
  echo "vexa2pov on an empty input: peak $base_kb KB"
  printf "%9s %8s %8s %6s %9s %6s %9s\n" "triangles" "bare s" "conv s" "ratio" "peak KB" "B/tri" "net B/tri"
  previous="" steps=""
  for n in $sizes; do
    [ -s "$data/torus$n.ptx" ] || "$bin/bench_mesh_gen" torus "$n" "$data/torus$n.ptx"
    tries=$runs
    [ "$n" -lt 1000000 ] && tries=$((runs * 3))
    : >"$data/bare.times"
    : >"$data/conv.times"
    i=0
    while [ $i -lt "$tries" ]; do
      measure "$bin/bench_bare_pass" "$data/torus$n.ptx" "$data/out.pov" -s >>"$data/bare.times"
      measure "$bin/vexa2pov" "$data/torus$n.ptx" "$data/out.pov" -s60 >>"$data/conv.times"
      i=$((i + 1))
    done
    bare=$(median "$data/bare.times")
    conv=$(median "$data/conv.times")
    bt=${bare% *} ct=${conv% *} kb=${conv#* }
    awk -v n="$n" -v bt="$bt" -v ct="$ct" -v kb="$kb" -v base="$base_kb" 'BEGIN {
      printf "%9d %8.3f %8.3f %6.2f %9d %6.0f %9.0f\n", n, bt, ct, ct / bt, kb, kb * 1024 / n, (kb - base) * 1024 / n }'
    [ -n "$previous" ] && steps="$steps $(awk -v a="$ct" -v b="$previous" 'BEGIN {printf "%.1fx", a / b}')"
    previous=$ct
  done
  echo "time per tenfold step:$steps"
  for n in 40000 200000; do
    [ -s "$data/fan$n.ptx" ] || "$bin/bench_mesh_gen" fan "$n" "$data/fan$n.ptx"
    : >"$data/fan.times"
    for _ in 1 2 3; do measure "$bin/vexa2pov" "$data/fan$n.ptx" "$data/out.pov" -s60 >>"$data/fan.times"; done
    fan=$(median "$data/fan.times")
    echo "zigzag fan of $n faces at one vertex, -s60: ${fan% *} s"
  done
  rm -f "$data/out.pov" "$data"/*.times
}

# on_display COMMAND...: runs the command with DISPLAY set to a virtual
# display of 1920 x 1080 of its own.
on_display() {
  (
    . "$repo/scripts/x_session.sh"
    begin_x_session
    start_xvfb 1920x1080x24 && SDL_VIDEODRIVER=x11 "$@"
  ) || true
}

window() {
  echo "== window"
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "present: not measured (Xvfb is not installed)"
  elif [ ! -x "$bin/bench_present" ]; then
    echo "present: not measured (built without SDL2)"
  else
    on_display "$bin/bench_present"
  fi
  if [ -x "$bin/bench_click_latency" ]; then
    release_build vexa
    "$here/window_click.sh" "$release/bin/vexa" "$repo/data" "$bin/bench_click_latency"
  else
    echo "click: not measured (built without X11)"
  fi
}

# release_build TARGET: the target in the modeller's release build.
release_build() {
  c_compiler=""
  command -v clang >/dev/null 2>&1 && c_compiler="-DCMAKE_C_COMPILER=clang"
  cmake -S "$repo" -B "$release" -DCMAKE_BUILD_TYPE=Release -DVEXA_TESTS=OFF -DVEXA_BENCH=ON $compiler $c_compiler >/dev/null
  cmake --build "$release" -j "$(nproc)" --target "$1" >/dev/null
}

modeller() {
  echo "== modeller"
  release_build bench_modeller
  "$release/bin/bench_modeller" "$repo/data" "$repeats"
}

case $what in
  converter) converter ;;
  window) window ;;
  modeller) modeller ;;
  all) converter; window; modeller ;;
  *) echo "usage: sh bench/run.sh [converter|window|modeller]" >&2; exit 2 ;;
esac
