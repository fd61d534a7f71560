// The extra shape: its POV text is the user's ".sdf" file of the same name,
// copied into the scene and closed with the shape's scale and placement.
//
// Faithful: at most 10000 lines are copied; a line longer than the 250-byte
// read is copied whole, in pieces. Guarded: a file cut at that limit is said so
// on the status line for a second (it used to be cut silently; the writer goes
// on without a key, as it always did past a long file), and the file is opened
// for reading only, so a read-only definition file is not taken for a missing
// one.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/dosfs.h"
#include "pov/body_parts.h"
#include "pov/writer.h"

namespace pov {

namespace {

constexpr int SDF_MAX_LINES = 10000;
constexpr int SDF_READ_SIZE = 250;
constexpr int CUT_MESSAGE_MS = 1000;

}  // namespace

void write_extra_body(Writer& m, PovText& out, int shape, bool inverse) {
  const model::Shape& s = m.scene.shapes[static_cast<std::size_t>(shape)];
  const std::string name = std::string(s.name) + ".sdf";
  show_status(m, "Open Shape Definition File %s", name.c_str());
  platform::File file = platform::open_file(name, "rt");
  if (!file) {
    show_status(m, "Shape file definition : %s  open error (Press a Key)", name.c_str());
    wait_key(m);
    return;
  }
  out.put("\n");
  char piece[SDF_READ_SIZE];
  int lines = 0;
  while (lines < SDF_MAX_LINES && std::fgets(piece, sizeof piece, file.get()) != nullptr) {
    const std::size_t n = std::strlen(piece);
    out.put(std::string_view(piece, n));
    if (n > 0 && piece[n - 1] == '\n') ++lines;
  }
  const bool cut = lines == SDF_MAX_LINES && std::fgetc(file.get()) != EOF;
  file.reset();
  if (cut) {
    show_status_for(m, CUT_MESSAGE_MS, "%s : cut after %i lines", name.c_str(), SDF_MAX_LINES);
  }
  out.add("\n\tscale < %.5f %.5f %.5f>", m.pov.extent.hx, m.pov.extent.hy, m.pov.extent.hz);
  close_body(m, out, shape, inverse);
}

}  // namespace pov
