// RUN.BAT and render.sh.
//
// Faithful: RUN.BAT's "CALL POV %s" lines, one per frame, with the name and
// the padded number. render.sh is this system's own, for POV-Ray 3.7: it
// quotes every name it uses, checks the numbers it is given before any of
// them reaches a command line, and refuses to start without povray where it
// renders (with a host file, only the hosts render) or without a frame.
#include "animation/render_script.h"

#include "files/frame_file.h"
#include "platform/format.h"

namespace animation {

namespace {

// The script: @NAME@, @FOLDER@, @FIRST@ and @LAST@ are filled in.
constexpr std::string_view SCRIPT = R"SCRIPT(#!/bin/sh
# Renders the frames @FIRST@ to @LAST@ of the animation @NAME@ that VEXA wrote, with
# POV-Ray 3.7: one PNG beside each POV file, all frames at once over every
# core through GNU parallel, or over several machines, and then the video
# @NAME@.mp4 beside them when ffmpeg is installed.
#
#   ./render.sh          on every core of this machine
#   ./render.sh HOSTS    on the machines of the file HOSTS: one ssh login a
#                        line, ":" for this machine (GNU parallel's
#                        --sshloginfile)
#
# Every host needs povray and this folder at the same path (a shared folder);
# with COPY=1 each POV file is copied to its host and the PNG back instead
# (the hosts then need rsync). Without GNU parallel the frames are rendered
# here, one at a time.
#
# The picture and the video; each can also be given for one run, as in
#   WIDTH=1280 HEIGHT=960 ./render.sh
WIDTH=${WIDTH:-640}
HEIGHT=${HEIGHT:-480}
QUALITY=${QUALITY:-9}       # POV-Ray's +Q: 0 (flat colours) to 9 (everything)
ANTIALIAS=${ANTIALIAS-0.3}  # POV-Ray's +A threshold; empty for none
RATE=${RATE:-10}            # frames a second in the video
COPY=${COPY:-0}

NAME=@QNAME@
POV_FOLDER=@QFOLDER@
FIRST=@FIRST@
LAST=@LAST@

say() { printf 'render.sh: %s\n' "$*" >&2; }

for value in "$WIDTH" "$HEIGHT" "$QUALITY" "$RATE" "$COPY"; do
  case $value in
    '' | *[!0-9]*) say "WIDTH, HEIGHT, QUALITY, RATE and COPY take whole numbers"; exit 2 ;;
  esac
done
case $ANTIALIAS in
  *[!0-9.]*) say "ANTIALIAS takes a number such as 0.3, or nothing"; exit 2 ;;
esac

HOSTS=${1:-}
if [ -n "$HOSTS" ]; then
  [ -r "$HOSTS" ] || { say "cannot read the host file $HOSTS"; exit 2; }
  case $HOSTS in /*) ;; *) HOSTS=$PWD/$HOSTS ;; esac
fi
[ "$FIRST" -le "$LAST" ] || { say "no frame to render: the batch ended before its first frame $FIRST"; exit 1; }
# The hosts of a host file need POV-Ray; this machine only when it renders.
if [ -z "$HOSTS" ] || ! command -v parallel >/dev/null 2>&1; then
  command -v povray >/dev/null 2>&1 || { say "POV-Ray is not installed (package povray)"; exit 1; }
fi
cd "$(dirname "$0")" && cd "$POV_FOLDER" || exit 1

frames() {
  i=$FIRST
  while [ "$i" -le "$LAST" ]; do
    printf '%s%04d\n' "$NAME" "$i"
    i=$((i + 1))
  done
}

# FRAME.pov gives FRAME.png; POV-Ray's messages go to FRAME.log.
OPTIONS="+MV1.0 +FN +W$WIDTH +H$HEIGHT +Q$QUALITY ${ANTIALIAS:++A$ANTIALIAS} -D -V"
EACH="povray $OPTIONS +I{}.pov +O{}.png >{}.log 2>&1"

for frame in $(frames); do rm -f "./$frame.png"; done
# GNU parallel runs each command in $SHELL, on the hosts too, and there runs
# nothing at all when it is unset (as under cron or env -i): the commands here
# are sh.
PARALLEL_SHELL=${PARALLEL_SHELL:-/bin/sh}
export PARALLEL_SHELL
if command -v parallel >/dev/null 2>&1; then
  if [ -z "$HOSTS" ]; then
    frames | parallel --will-cite "$EACH"
  elif [ "$COPY" = 1 ]; then
    frames | parallel --will-cite --sshloginfile "$HOSTS" --cleanup \
      --transferfile {}.pov --return {}.png --return {}.log "$EACH"
  else
    frames | parallel --will-cite --sshloginfile "$HOSTS" --workdir "$PWD" "$EACH"
  fi
else
  if [ -n "$HOSTS" ]; then
    say "the host file needs GNU parallel (package parallel): rendering here, one frame at a time"
  else
    say "GNU parallel is not installed (package parallel): rendering one frame at a time"
  fi
  for frame in $(frames); do
    # shellcheck disable=SC2086 # the options are words of their own
    povray $OPTIONS "+I$frame.pov" "+O$frame.png" >"$frame.log" 2>&1
  done
fi

failed=0
for frame in $(frames); do
  [ -s "$frame.png" ] || { say "$frame did not render: see $POV_FOLDER/$frame.log"; failed=1; }
done
[ "$failed" = 0 ] || exit 1

if command -v ffmpeg >/dev/null 2>&1; then
  for frame in $(frames); do cat "./$frame.png"; done |
    ffmpeg -y -loglevel error -f image2pipe -c:v png -framerate "$RATE" -i - \
      -vf 'pad=ceil(iw/2)*2:ceil(ih/2)*2' -pix_fmt yuv420p "./$NAME.mp4" || exit 1
  say "the video is $POV_FOLDER/$NAME.mp4"
else
  say "ffmpeg is not installed (package ffmpeg): the frames are not joined into $NAME.mp4"
fi
)SCRIPT";

// Replaces each occurrence of the key in place, from left to right. The key must not be empty: an
// empty one matches at every position, so the loop would never end.
void replace_all(std::string& text, std::string_view key, const std::string& value) {
  // The search resumes behind the inserted value, not at its start, so a value that contains its
  // own key is not expanded again and the loop ends.
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}

}  // namespace

// Both ends are included: frames 2 to 4 give three lines, and a first beyond last gives an empty
// text. The name goes in without quotes, so it must already satisfy animation_name_ok.
std::string run_bat_text(const std::string& name, int first, int last) {
  std::string text;
  for (int f = first; f <= last; ++f)
    text += platform::format("CALL POV %s\n", (name + files::frame_file_name(f)).c_str());
  return text;
}

// Between single quotes a POSIX shell takes every character literally, so only the quote itself
// needs treatment: it closes the string, adds an escaped quote and opens the string again. The
// text a'b becomes 'a'\''b', and an empty text becomes '', which is still one word.
std::string shell_quoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Fills a fresh copy of the template on each call. The keys cannot be mistaken for one another:
// "@NAME@" does not occur inside "@QNAME@", because a Q stands between the @ and the N.
std::string render_script_text(const std::string& name, int first, int last, const std::string& pov_folder) {
  std::string text(SCRIPT);
  // The two quoted forms land in the assignments NAME= and POV_FOLDER=, where the shell must read
  // one word: a folder my pov gives POV_FOLDER='my pov', and the script then uses the variables.
  replace_all(text, "@QNAME@", shell_quoted(name));
  replace_all(text, "@QFOLDER@", shell_quoted(pov_folder));
  // The plain name lands only in the script's comment lines, where quotes would merely be shown.
  // It must stay on one line, since a line break would end the comment and the rest would run as
  // commands; animation_name_ok rules that out.
  replace_all(text, "@NAME@", name);
  // The numbers go in without padding, because the script counts with shell arithmetic, which
  // reads a leading zero as octal: 0010 would count as 8. Its frames function pads to four digits
  // when it prints a name, so 2 becomes 0002. A first beyond last is still written here; the
  // script then reports that there is no frame and exits with 1.
  replace_all(text, "@FIRST@", std::to_string(first));
  replace_all(text, "@LAST@", std::to_string(last));
  return text;
}

}  // namespace animation
