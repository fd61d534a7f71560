#!/usr/bin/env bash
# Builds VEXA with the sanitizers and warnings as errors, and runs every test
# (among them a GCC release build of the whole tree, which must not warn
# either); ends with ctest's summary and its exit status. Installs the Debian
# packages it needs first.
set -euo pipefail
cd "$(dirname "$0")"

. scripts/common.sh

install_missing $PACKAGES
build_all
exec ctest --test-dir build --output-on-failure -j"$(nproc)"
