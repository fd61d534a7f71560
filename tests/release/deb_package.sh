#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` in BUILD makes vexa_VERSION_ARCH.deb
# with the install's files under /usr, depending on SDL2 and recommending
# POV-Ray. (Installing it with apt on a clean system is checked by hand; the
# test command does not change the machine.)
#
#   deb_package.sh BUILD
# Exit 77 (skipped) when dpkg-deb is not installed.
set -uo pipefail
build=$1

command -v dpkg-deb >/dev/null 2>&1 || {
  echo "SKIPPED: dpkg-deb is not installed"
  exit 77
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

(cd "$build" && cpack -G DEB -B "$scratch") >"$scratch/cpack.log" 2>&1 || fail "cpack: $(cat "$scratch/cpack.log")"
deb=$(ls "$scratch"/vexa_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no vexa_*.deb: $(ls "$scratch")"
echo "package: $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Package)" = vexa ] || fail "the package is not called vexa"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q "libsdl2-2.0-0" <<<"$depends" || fail "the package does not depend on SDL2"
[ "$(dpkg-deb -f "$deb" Recommends)" = povray ] || fail "the package does not recommend povray"
dpkg-deb -c "$deb" | awk '{print $NF}' >"$scratch/contents"
for file in ./usr/bin/vexa ./usr/bin/vexa-replay ./usr/bin/vexa2pov './usr/share/vexa/VEXA.$$$' \
  ./usr/share/vexa/vexa.cfg ./usr/share/applications/vexa.desktop ./usr/share/icons/hicolor/48x48/apps/vexa.png \
  ./usr/share/man/man1/vexa.1; do
  grep -qxF "$file" "$scratch/contents" || fail "the package has no $file"
done
echo "deb package passed"
