#!/bin/sh
# Regenerates data/, docs/screen.md and packaging/icons/ in place: builds
# vexa-datagen on its own (so a half-built tree elsewhere does not stop it)
# and runs it into data/, the texture previews included (POV-Ray renders them
# side by side, one per processor).
#   datagen/make_data.sh [BUILD_FOLDER]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"${TMPDIR:-/tmp}/vexa-datagen-build"}
cmake -S "$root/datagen" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
cmake --build "$build" --target vexa-datagen -j8 >/dev/null
"$build/bin/vexa-datagen" "$root/data"
echo "rendering the texture previews"
"$build/bin/vexa-datagen" "$root/data" previews
"$build/bin/vexa-datagen" "$root/docs" screen_doc
"$build/bin/vexa-datagen" "$root/packaging/icons" desktop_icons
echo "data/, docs/screen.md and packaging/icons/ regenerated"
