#!/usr/bin/env bash
# The boundary check itself: it must report every call in the leaky fixture,
# with its line and a replacement, and nothing in the clean one, where the
# same words stand in comments and strings.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

output=$("$here/check_boundary.sh" "$here/fixture" model shell)
status=$?
fail=0
if [ $status -ne 1 ]; then
  echo "expected exit status 1, got $status"
  fail=1
fi
for line in 2 3 4 7 8 9 10 11 12 13 14 15 16 17; do
  if ! grep -q "^model/leaky.cpp:$line: " <<<"$output"; then
    echo "line $line of model/leaky.cpp was not reported"
    fail=1
  fi
done
if grep -q "^shell/clean.cpp" <<<"$output"; then
  echo "the clean fixture was reported:"
  grep -A1 "^shell/clean.cpp" <<<"$output"
  fail=1
fi
if ! grep -q "use platform::open_file" <<<"$output"; then
  echo "no replacement named for fopen"
  fail=1
fi
if ! grep -q "use platform::Process" <<<"$output"; then
  echo "no replacement named for system"
  fail=1
fi
[ $fail -eq 0 ] && echo "boundary check reports what it must and nothing else" || { echo "--- output:"; echo "$output"; }
exit $fail
