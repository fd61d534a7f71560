#!/usr/bin/env bash
# The layer check itself: on the fixture it must report the include of a
# folder above, of a folder beside and of a folder that is no layer, each with
# its file, line and where the code belongs, and nothing in the clean file;
# and it must report a build order that the table does not give.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fixture="$here/layers_fixture"

output=$("$here/check_layers.sh" "$fixture" ui model "views pov")
status=$?
fail=0
expect() {
  if ! grep -q -- "$1" <<<"$output"; then
    echo "not reported: $1"
    fail=1
  fi
}
[ $status -eq 1 ] || { echo "expected exit status 1, got $status"; fail=1; }
expect '^ui/upward.cpp:2: #include "model/scene.h"'
expect 'model/ (layer 2) is above ui/ (layer 1): this code belongs in model/ or above'
expect '^views/beside.cpp:4: #include "pov/writer.h"'
expect 'pov/ is beside views/ in layer 3'
expect '^pov/unknown.cpp:3: #include "tests/support/modeller_test.h"'
expect 'tests/ is no folder of the modeller'
if grep -q '^model/clean.cpp' <<<"$output" || grep -q 'docs/architecture.md' <<<"$output"; then
  echo "reported what it must not:"
  grep -A1 '^model/clean.cpp\|docs/architecture.md' <<<"$output"
  fail=1
fi
if [ $(grep -c '^[a-z]*/[a-z]*\.cpp:' <<<"$output") -ne 3 ]; then
  echo "expected exactly three includes reported"
  fail=1
fi

order=$("$here/check_layers.sh" "$fixture" model ui "views pov")
if ! grep -q 'docs/architecture.md: ui/ is in layer 1, the build has it in layer 2' <<<"$order"; then
  echo "a build order that the table does not give was not reported"
  fail=1
fi

[ $fail -eq 0 ] && echo "layer check reports what it must and nothing else" || { echo "--- output:"; echo "$output"; }
exit $fail
