// The save and load commands: the prompt, the list box, the directories of
// vexa.cfg and the redraw after a load.
//
// Guarded: a load that fails leaves the scene as it was, so it also leaves
// the animation's frame counters as they were; only a loaded set clears
// them.
#include "files/file_commands.h"

#include <string>

#include "files/scene_files.h"
#include "model/paths.h"
#include "ui/command_codes.h"
#include "ui/file_list.h"
#include "ui/status_line.h"
#include "views/view_commands.h"
#include "views/workspace.h"

namespace files {

void save_with_prompt(views::Workspace& m, int code) {
  const std::string name = ui::ask_file_name(m);
  if (name == "No") return;
  const int directory = code == ui::CODE_SAVE_TRIANGLES ? model::TXT_PATH : model::VXD_PATH;
  save_scene(m, std::string(m.paths[directory]) + "\\" + name, code);
}

void load_scene_with_list(views::Workspace& m) {
  const std::string directory = m.paths[model::VXD_PATH];
  const int choice = ui::choose_listed_file(m, directory + "\\*.vxd");
  if (choice < 0) return;
  const int result = load_scene(m, directory + "\\" + ui::chosen_file_name(m.choices, choice), LOAD_SCENE_SET);
  views::draw_whole_scene_in_view_area(m);
  if (result > 0) {
    m.frames.frame_count = 0;
    m.frames.recorded_shape_count = 0;
    m.frames.current_frame = 0;
  }
}

}  // namespace files
