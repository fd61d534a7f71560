// The group chooser of the group label and of the group editor.
//
// Faithful: the entries "number<shapes>name", the prompt of the label's
// list, the first shape of the chosen group made active with its marker
// moved, the view pan of the group filter, and the whole redraw that follows
// even when the list was left with Escape.
#include "views/group_chooser.h"

#include "model/groups.h"
#include "ui/command_codes.h"
#include "ui/list_box.h"
#include "ui/status_line.h"
#include "views/group_label.h"
#include "views/shape_label.h"
#include "views/view_commands.h"
#include "views/workspace.h"

namespace views {

void choose_current_group(Workspace& m, int code, ui::ListModes modes) {
  model::Scene& scene = m.scene;
  model::fill_group_choices(m.choices, scene);
  if (code == ui::CODE_GROUP_LABEL) ui::show_status(m, "Arrow Keys To Select The Actif Groupe [ENTER] Valide");
  const int mode = code == ui::CODE_GROUP_EDITOR ? ui::LIST_GROUP_EDITOR : ui::LIST_PLAIN;
  const int choice = ui::run_list_box(m, model::MAX_GROUPS, mode, modes);
  if (choice >= 0 && choice < model::MAX_GROUPS) {
    scene.current_group = static_cast<int16_t>(choice);
    ui::clear_status_line(m);
    update_group_label(m);
  }
  int first = 0;
  for (int s = 1; s <= scene.shape_count && !first; ++s)
    if (scene.shapes[static_cast<std::size_t>(s)].group == scene.current_group) first = s;
  if (first) {
    toggle_marker(m);
    scene.active_shape = static_cast<uint16_t>(first);
    update_shape_label(m);
    toggle_marker(m);
  }
  if (m.view.group_filter && choice >= 0) {
    if (scene.current_group != 0)
      scene.view_pan = {0.0f, 0.0f, 0.0f};
    else
      scene.view_pan = m.view.master_pan;
  }
  print_group_name(m);
  draw_view_area(m);
  draw_whole_scene_in_view_area(m);
  if (!first)
    scene.active_shape = 0;
  else
    toggle_marker(m);
}

}  // namespace views
