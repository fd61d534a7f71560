# Shared by run.sh and test.sh: the Debian packages VEXA needs, installed when
# missing, and the one build both use.

PACKAGES="cmake g++ clang libclang-rt-14-dev libgtest-dev libsdl2-dev libstb-dev libfreetype-dev zlib1g-dev libimagequant-dev pkg-config
povray parallel xvfb xdotool fonts-dejavu-core console-data"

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

build_all() {
  cmake -S . -B build -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DVEXA_SANITIZE=ON
  cmake --build build -j"$(nproc)"
}
