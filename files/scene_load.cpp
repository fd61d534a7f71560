// load_scene: the set is read into a copy of the scene, which replaces the
// scene only when the whole set was read; then the background colour, the
// frame count of an animation set, the cleared view area, the marker and the
// shape label.
//
// Guarded: the program read straight into the scene, so a set that failed
// half way left the shape table partly overwritten, and one whose triangles
// did not fit emptied the scene; both now leave the scene in memory as it
// was. The program answered 1 for the set whose triangles did not fit, which
// is also the answer for a loaded set of no shapes; since that set now leaves
// the scene as it was, it answers -1 like every other refusal, and 1 means
// an empty set loaded. The background colour goes to the single window as well as to the
// current view area, as the colour swatches set it, so a set loaded in the
// three-view layout keeps its background when it is saved again.
#include <memory>
#include <new>

#include "files/file_set.h"
#include "files/scene_files.h"
#include "files/set_reader.h"
#include "ui/status_line.h"
#include "views/shape_label.h"
#include "views/view_commands.h"
#include "views/workspace.h"

namespace files {

int load_scene(views::Workspace& m, const std::string& path, int mode) {
  const std::string header = mode == ANIMATION_SET ? replace_extension(path, ANIMATION_FILE_SET.header) : path;
  ui::show_status(m, "Loading %s", header.c_str());
  std::unique_ptr<model::Scene> copy;
  try {
    copy = std::make_unique<model::Scene>(m.scene);
  } catch (const std::bad_alloc&) {
    ui::show_status(m, "Not enough memory to load %s (Press a key)", header.c_str());
    ui::wait_key(m);
    return -1;
  }
  SetReader reader(m, *copy, mode, header);
  const int result = reader.read();
  if (result < 1) return result;

  m.scene = std::move(*copy);
  m.icons.view_area().colour = static_cast<int16_t>(reader.background_colour());
  m.icons[ui::SLOT_SINGLE_WINDOW].colour = static_cast<int16_t>(reader.background_colour());
  if (mode == ANIMATION_SET) m.frames.frame_count = static_cast<int16_t>(reader.frame_count());
  views::draw_view_area(m);
  views::toggle_marker(m);
  views::update_shape_label(m);
  return result;
}

}  // namespace files
