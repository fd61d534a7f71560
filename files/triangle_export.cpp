// The export is the drawing itself: draw_scene writes every triangle it draws
// to the file, so what is exported is exactly what the full drawing shows.
// Guarded: the file is written whole or not at all, and a write that fails
// (a full disk) says so with the scene files' message instead of being
// reported as saved.
#include "files/triangle_export.h"

#include "files/file_messages.h"
#include "platform/safe_save.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/workspace.h"

namespace files {

int save_triangle_export(views::Workspace& m, const std::string& base) {
  ui::clear_status_line(m);
  const std::string name = base + ".txt";
  platform::SafeSave save(name);
  if (save.file() == nullptr) return open_error(m, name, Wait::ACKNOWLEDGE);
  views::draw_scene(m, m.icons.view_area(), save.file());
  return save.commit() == platform::SaveResult::Saved ? 1 : write_error(m);
}

}  // namespace files
