#!/usr/bin/env bash
# Builds VEXA as its users run it (optimised, in build-run/) and starts the
# modeller in a window, in the working folder work/. The folder is made from
# data/ on first use; files already in it are never overwritten, so scenes
# saved there stay. Installs the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")"

. scripts/common.sh

# Copies every file of data/ that work/ does not have yet.
seed_work_folder() {
  (cd data && find . -type d) | while IFS= read -r folder; do mkdir -p "work/$folder"; done
  (cd data && find . -type f) | while IFS= read -r file; do
    [ -e "work/$file" ] || cp -p "data/$file" "work/$file"
  done
}

install_missing $RUN_PACKAGES
build_programs
seed_work_folder
cd work
exec ../build-run/bin/vexa
