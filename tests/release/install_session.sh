#!/usr/bin/env bash
# The install as a user gets it: installs BUILD under a scratch prefix, checks
# that each program, the data files, the desktop entry with its icons and the
# man pages land where the system looks for them, and starts the installed
# vexa in an empty folder with a fresh home under a virtual X display (the
# window session's checks: the main screen, the pointer, a click that draws):
# it must make the user's working folder from the installed data.
#
#   install_session.sh SOURCE BUILD PROBE OUT_DIR
# Exit 77 (skipped) when Xvfb or xdotool is not installed.
set -uo pipefail
source=$1 build=$2 probe=$3 out=$4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || fail "cmake --install: $(cat "$scratch/install.log")"
for file in bin/vexa bin/vexa-replay bin/vexa2pov share/applications/vexa.desktop share/man/man1/vexa.1 \
  share/man/man1/vexa-replay.1 share/man/man1/vexa2pov.1 share/icons/hicolor/{16x16,32x32,48x48,64x64}/apps/vexa.png; do
  [ -s "$prefix/$file" ] || fail "the install has no $file"
done
diff -r "$source/data" "$prefix/share/vexa" >/dev/null || fail "share/vexa is not a copy of data/"
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$prefix/share/applications/vexa.desktop" || fail "the desktop entry does not validate"
fi
if command -v man >/dev/null 2>&1; then
  for page in "$prefix"/share/man/man1/*.1; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  done
fi
"$prefix/bin/vexa2pov" >"$scratch/usage.txt"
[ $? = 1 ] && grep -q "^Usage: VEXA2POV" "$scratch/usage.txt" || fail "the installed vexa2pov does not run"

# The window session in an empty folder; a home of its own, and no
# XDG_DATA_HOME, so the user's folder is ~/.local/share/vexa.
home=$scratch/home
mkdir "$home"
HOME=$home env -u XDG_DATA_HOME "$(dirname "$0")/../sdl/window_session.sh" "$prefix/bin/vexa" "$probe" "" "$out"
status=$?
[ "$status" = 77 ] && exit 77
[ "$status" = 0 ] || fail "the installed vexa's window session"
diff -r "$source/data" "$home/.local/share/vexa" >/dev/null || fail "the user's folder is not made from the installed data"
echo "install session passed"
