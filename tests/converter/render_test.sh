#!/bin/sh
# Renders the converter's output with POV-Ray 3.7 in its 1.0 language mode.
# For each side file in the fixture folder, and for each bounding mode, the
# converter appends its objects to a copy of scene.pov (a camera, a light and
# the includes the modeller writes); the torus must come out smooth and the
# "$" box flat, and POV-Ray must parse and render it, shapes named with "/*"
# or "*/" (whose names go into comments) included.
# Usage: render_test.sh VEXA2POV FIXTURE_FOLDER WORK_FOLDER
set -u
converter=$1
fixtures=$2
work=$3

if ! command -v povray >/dev/null 2>&1; then
  echo "SKIPPED: povray is not installed (Debian package povray)"
  exit 77
fi

rm -rf "$work"
mkdir -p "$work"
failed=0
for side in "$fixtures"/*.ptx; do
  name=$(basename "$side" .ptx)
  for mode in ellipsoid box; do
    case=$name-$mode
    cp "$side" "$work/$case.ptx"
    cp "$fixtures/scene.pov" "$work/$case.pov"
    option=""
    [ "$mode" = box ] && option="-b"
    if ! (cd "$work" && "$converter" "$case.ptx" "$case.pov" -s60 $option >"$case.console"); then
      echo "FAIL $case: converter failed"; cat "$work/$case.console"; failed=1; continue
    fi
    # Smoothing reaches the text: the torus is smooth, the "$" box flat.
    torus=$(sed -n '/shape : TORUS (start)/,/shape : TORUS (end)/p' "$work/$case.pov")
    box=$(sed -n '/shape : \$BOX (start)/,/shape : \$BOX (end)/p' "$work/$case.pov")
    if ! echo "$torus" | grep -q "smooth_triangle {" || echo "$box" | grep -q "smooth_triangle" ||
       ! echo "$box" | grep -q "triangle {"; then
      echo "FAIL $case: smooth and flat triangles not where they belong"; failed=1; continue
    fi
    (cd "$work" && povray +I"$case.pov" +O"$case.ppm" +FP +W160 +H120 -D +MV1.0 +Q0 -GD -GR -GS \
      >"$case.render" 2>&1)
    status=$?
    if [ $status -ne 0 ] || grep -q "Parse Error" "$work/$case.render"; then
      echo "FAIL $case: povray status $status"; grep -A3 "Error" "$work/$case.render"; failed=1
    elif [ ! -s "$work/$case.ppm" ]; then
      echo "FAIL $case: no picture"; failed=1
    else
      echo "ok   $case"
    fi
  done
done
exit $failed
