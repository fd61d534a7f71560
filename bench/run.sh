#!/bin/sh
# Converter benchmark. Builds bench/ optimised (no sanitizers, -O2) in
# build-bench/ at the top of the repository (or $BENCH_BUILD_DIR), generates
# closed torus side files of 10 000, 100 000 and 1 000 000 triangles, and
# times the bare pass and vexa2pov on each, smoothing at 60, with ellipsoid
# and with box (-b) bounding. Prints the best of $BENCH_RUNS runs (default 3;
# three and ten times as many for the shorter inputs).
#
# Targets: at 1 000 000 triangles vexa2pov takes at most 2x the bare pass;
# each tenfold increase of input costs at most 14x the time; peak memory stays
# under 250 bytes per input triangle.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
build=${BENCH_BUILD_DIR:-$repo/build-bench}
runs=${BENCH_RUNS:-3}
compiler=""
if command -v clang++ >/dev/null 2>&1; then compiler="-DCMAKE_CXX_COMPILER=clang++"; fi

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release $compiler >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
bin=$build/bin
data=$build/data
mkdir -p "$data"

sizes="10000 100000 1000000"
for n in $sizes; do
  [ -s "$data/torus$n.ptx" ] || "$bin/bench_mesh_gen" torus "$n" "$data/torus$n.ptx"
done

# best_of RUNS COMMAND...: the smallest time and largest peak over the runs.
best_of() {
  count=$1; shift
  best_time=""; best_kb=0
  i=0
  while [ $i -lt "$count" ]; do
    rm -f "$data/out.pov"
    set -- "$@"
    result=$("$bin/bench_measure" "$@")
    t=$(echo "$result" | cut -d' ' -f1); kb=$(echo "$result" | cut -d' ' -f2); st=$(echo "$result" | cut -d' ' -f3)
    if [ "$st" != 0 ]; then echo "command failed ($st): $*" >&2; exit 1; fi
    if [ -z "$best_time" ] || awk "BEGIN{exit !($t < $best_time)}"; then best_time=$t; fi
    if [ "$kb" -gt "$best_kb" ]; then best_kb=$kb; fi
    i=$((i + 1))
  done
  echo "$best_time $best_kb"
}

# The program's memory before any mesh (code, libraries, buffers), to show
# what the mesh itself costs per triangle next to the whole peak.
: >"$data/empty.ptx"
base=$(best_of 1 "$bin/vexa2pov" "$data/empty.ptx" "$data/out.pov")
base_kb=${base#* }
echo "vexa2pov on an empty input: peak $base_kb KB"
printf "%-9s %9s %8s %8s %6s %9s %9s %9s\n" "mode" "triangles" "bare s" "conv s" "ratio" "peak KB" "B/tri" "net B/tri"
for mode in ellipsoid box; do
  option=""
  [ "$mode" = box ] && option="-b"
  previous=""
  growth=""
  for n in $sizes; do
    # Short runs are the noisiest: take the best of more of them.
    tries=$runs
    [ "$n" -lt 1000000 ] && tries=$((runs * 3))
    [ "$n" -lt 100000 ] && tries=$((runs * 10))
    bare=$(best_of "$tries" "$bin/bench_bare_pass" "$data/torus$n.ptx" "$data/out.pov" -s)
    conv=$(best_of "$tries" "$bin/vexa2pov" "$data/torus$n.ptx" "$data/out.pov" -s60 $option)
    bt=${bare% *}; ct=${conv% *}; kb=${conv#* }
    ratio=$(awk "BEGIN{printf \"%.2f\", $ct / $bt}")
    per=$(awk "BEGIN{printf \"%.0f\", $kb * 1024 / $n}")
    net=$(awk "BEGIN{printf \"%.0f\", ($kb - $base_kb) * 1024 / $n}")
    printf "%-9s %9s %8.3f %8.3f %6s %9s %9s %9s\n" "$mode" "$n" "$bt" "$ct" "$ratio" "$kb" "$per" "$net"
    if [ -n "$previous" ]; then growth="$growth $(awk "BEGIN{printf \"%.1fx\", $ct / $previous}")"; fi
    previous=$ct
  done
  echo "$mode: time growth per tenfold input:$growth"
done
rm -f "$data/out.pov"
