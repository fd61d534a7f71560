#!/usr/bin/env bash
# build_with_gcc.sh SOURCE BUILD GENERATOR: configures and builds SOURCE in
# BUILD with GCC, Release, warnings as errors. Exit 77 (skipped) without g++.
set -uo pipefail
source=$1 build=$2 generator=$3

if ! command -v g++ >/dev/null 2>&1 || ! command -v gcc >/dev/null 2>&1; then
  echo "SKIPPED: g++ is not installed (apt-get install g++)"
  exit 77
fi
cmake -G "$generator" -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc -DVEXA_WERROR=ON >/dev/null || exit 1
# Past a failure, so that one run names every file that warns.
keep_going=()
[ "$generator" = Ninja ] && keep_going=(-- -k 0)
cmake --build "$build" --parallel "${keep_going[@]}" || {
  echo "FAILED: the GCC release build with warnings as errors (the compiler's messages are above)"
  exit 1
}
echo "GCC release build without a warning"
