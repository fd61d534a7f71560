# Shared by run.sh and test.sh: the Debian packages VEXA needs, installed when
# missing, and the builds.

# What building and running the programs needs (run.sh): a build dependency
# of vexa, vexa-replay or vexa2pov belongs here, not only in PACKAGES. GNU
# parallel lets render.sh render an animation's frames on every core;
# libimagequant chooses the colours of the render preview.
RUN_PACKAGES="cmake ninja-build g++ libsdl2-dev libstb-dev libimagequant-dev pkg-config povray parallel"
# Everything, the tests' needs included (test.sh).
PACKAGES="$RUN_PACKAGES clang libclang-rt-14-dev libgtest-dev libfreetype-dev zlib1g-dev
xvfb xdotool fonts-dejavu-core console-data dpkg-dev file desktop-file-utils man-db"

# install_missing PACKAGE...
install_missing() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "This needs a Debian system with: apt-get install -y $(echo "$@")" >&2
    exit 1
  fi
  local missing=()
  for package in "$@"; do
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

# configure FOLDER CMAKE_OPTION...: every build uses Ninja, which compiles a
# layer's files while the layers below it are still linking. A folder made
# by an older script with another generator is made afresh.
configure() {
  local folder=$1
  shift
  if [ -f "$folder/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$folder/CMakeCache.txt"; then
    rm -rf "$folder"
  fi
  cmake -G Ninja -S . -B "$folder" "$@"
}

# The programs as a user runs them, in build-run/: optimised, without the
# sanitizers, the tests or datagen.
build_programs() {
  configure build-run -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ -DCMAKE_C_COMPILER=gcc \
    -DVEXA_TESTS=OFF -DVEXA_DATAGEN=OFF
  cmake --build build-run --target vexa vexa-replay vexa2pov
}

# Everything the tests run, in build/: clang with the address and
# undefined-behaviour sanitizers, warnings as errors.
build_all() {
  configure build -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DVEXA_SANITIZE=ON -DVEXA_WERROR=ON
  cmake --build build
}
