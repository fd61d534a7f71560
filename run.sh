#!/usr/bin/env bash
# Builds VEXA and starts the modeller in a window, in the working folder
# work/. The folder is made from data/ on first use; files already in it are
# never overwritten, so scenes saved there stay. Installs the Debian packages
# it needs first.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES="cmake g++ clang libclang-rt-14-dev libgtest-dev libsdl2-dev libstb-dev povray xvfb xdotool
fonts-dejavu-core kbd unifont psf-unifont"

install_missing() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "This needs a Debian system with: apt-get install -y $(echo $PACKAGES)" >&2
    exit 1
  fi
  local missing=()
  for package in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
  else
    echo "Missing packages. Run as root, then try again:" >&2
    echo "  apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# Copies every file of data/ that work/ does not have yet.
seed_work_folder() {
  (cd data && find . -type d) | while IFS= read -r folder; do mkdir -p "work/$folder"; done
  (cd data && find . -type f) | while IFS= read -r file; do
    [ -e "work/$file" ] || cp -p "data/$file" "work/$file"
  done
}

install_missing
cmake -S . -B build -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DVEXA_SANITIZE=ON
cmake --build build -j"$(nproc)"
seed_work_folder
cd work
ASAN_OPTIONS=detect_leaks=0 exec ../build/bin/vexa
