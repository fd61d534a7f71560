// The extra shape: its POV text is the user's ".sdf" file of the same name,
// copied into the scene and closed with the shape's scale and placement.
//
// Faithful: at most 10000 lines are copied, each whole. Guarded: a file cut
// at that limit is said so on the status line for a second (it used to be cut
// silently; the writer goes on without a key, as it always did past a long
// file); a line longer than 64 KB (a file that is no POV text, which the old
// copy took into memory whole) or a read error copies nothing of the file and
// is reported like a missing one, with a key; and the file is opened for
// reading only, so a read-only definition file is not taken for a missing
// one. The file is the shape's definition name, the whole base name of its
// ".sha" file, where one is kept.
#include <string>
#include <string_view>

#include "platform/dosfs.h"
#include "platform/line_reader.h"
#include "pov/body_parts.h"
#include "pov/writer.h"

namespace pov {

namespace {

constexpr int SDF_MAX_LINES = 10000;
constexpr int CUT_MESSAGE_MS = 1000;

}  // namespace

void write_extra_body(Writer& m, PovText& out, int shape, bool inverse) {
  const model::Shape& s = m.scene.shapes[static_cast<std::size_t>(shape)];
  const char* base = s.definition_name[0] != '\0' ? s.definition_name : s.name;
  const std::string name = std::string(base) + ".sdf";
  show_status(m, "Open Shape Definition File %s", name.c_str());
  platform::File file = platform::open_file(name, "rt");
  if (!file) {
    show_status(m, "Shape file definition : %s  open error (Press a Key)", name.c_str());
    wait_key(m);
    return;
  }
  PovText copy;
  copy.put("\n");
  platform::LineReader lines(file.get());
  std::string line;
  platform::LineReader::Result got = platform::LineReader::END;
  while (lines.line_number() < SDF_MAX_LINES && (got = lines.next(line)) == platform::LineReader::LINE) {
    // Written with "%s", as each line always was: a NUL ends it.
    copy.put(std::string_view(line).substr(0, line.find('\0')));
    if (lines.ended_with_newline()) copy.put("\n");
  }
  if (got == platform::LineReader::TOO_LONG || got == platform::LineReader::READ_ERROR) {
    const int bad_line = lines.line_number() + (got == platform::LineReader::READ_ERROR ? 1 : 0);
    show_status(m, "Shape file definition : %s  error in line %i (Press a Key)", name.c_str(), bad_line);
    wait_key(m);
    return;
  }
  // The file stays open until the reader under it is gone: the reader
  // hands the stream its buffer back when it ends.
  const bool cut = lines.line_number() == SDF_MAX_LINES && lines.next(line) != platform::LineReader::END;
  if (cut) show_status_for(m, CUT_MESSAGE_MS, "%s : cut after %i lines", name.c_str(), SDF_MAX_LINES);
  out.put(copy.str());
  out.add("\n\tscale < %.5f %.5f %.5f>", m.pov.extent.hx, m.pov.extent.hy, m.pov.extent.hz);
  close_body(m, out, shape, inverse);
}

}  // namespace pov
