#!/usr/bin/env bash
# Builds VEXA with the sanitizers and runs every test; ends with ctest's
# summary and its exit status. Installs the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")"

. scripts/common.sh

install_missing
build_all
exec ctest --test-dir build --output-on-failure -j"$(nproc)"
