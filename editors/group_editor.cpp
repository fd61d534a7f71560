// The group editor's keys over the group list, and the group-file choice.
//
// Faithful: the prompts; the save under a typed name in the VXD directory;
// the load through the list of its ".pob" files and back to the groups with
// the loaded group selected; the outline colours (white for the files, light
// blue for the groups); the rename with "No" giving the "GR" name back and
// the list entry showing the bare name; the delete of a group's shapes and
// of the instances that show it, in passes over the slots, with every
// non-empty group redrawn in turn. Guarded: a new name must be one POV-Ray
// can declare, since the POV file declares each group under its name
// ("Alpha only No blank"); any other is refused with its reason and the old
// name stays. A delete that a frame file stops leaves the group its name and
// list, which still name the shapes left.
#include "editors/group_editor.h"

#include <cstdio>
#include <string>

#include "files/group_file.h"
#include "model/groups.h"
#include "pov/identifiers.h"
#include "tools/delete_shape.h"
#include "ui/buttons.h"
#include "ui/file_list.h"
#include "ui/icon_table.h"
#include "ui/list_box.h"
#include "ui/screen.h"
#include "ui/status_line.h"
#include "views/redraw.h"
#include "views/view_commands.h"
#include "views/workspace.h"

namespace editors {

namespace {

constexpr const char* GROUP_PROMPT = "S<A>ve groupe <L>oad groupe <C>hange name <Enter> Select <DEL>";
constexpr const char* FILE_PROMPT = "Arrow keys to choice [ENTER] to valid [ESC] cancel";

std::string in_vxd(const views::Workspace& m, const std::string& name) {
  return std::string(m.paths[model::VXD_PATH]) + "\\" + name;
}

void refill_groups(views::Workspace& m, ui::ListWindowState& state) {
  model::fill_group_choices(m.choices, m.scene);
  ui::outline_list_box(m, 9);
  state.count = model::MAX_GROUPS;
}

void save(views::Workspace& m, int group) {
  ui::show_status(m, "Input POB filename to save {%s} : ", m.scene.groups[static_cast<std::size_t>(group)].name);
  std::string answer;
  ui::input_line(m, 28, 60, 20, 2, answer);
  if (answer != "No") files::save_group_file(m, m.scene, in_vxd(m, answer), group);
}

void choose_file(views::Workspace& m, ui::ListWindowState& state) {
  state.remembered_group = state.selection;
  const std::string pattern = in_vxd(m, "*.pob");
  const int count = ui::list_files(m.choices, pattern.c_str());
  // Deliberate: the box turns white and the selection goes to the first
  // group even when there is no file to choose.
  ui::outline_list_box(m, 15);
  state.selection = 0;
  if (count == -1) {
    ui::show_status_for(m, 1000, "%s No found", pattern.c_str());
    return;
  }
  state.mode = ui::LIST_GROUP_FILE;
  state.count = count;
}

void rename(views::Workspace& m, int group) {
  model::Group& g = m.scene.groups[static_cast<std::size_t>(group)];
  ui::show_status(m, "Input the new groupe name (Alpha only No blank):");
  std::string answer = g.name;
  ui::input_line(m, 28, 65, 7, 2, answer);
  if (answer == "No") {
    // Deliberate: the master group too gets its "GR" name back ("GR0").
    answer = "GR" + std::to_string(group);
  } else if (pov::is_taken_pov_name(answer)) {
    ui::show_status(m, "%s : POV-Ray uses this name already (Press a key)", answer.c_str());
    ui::wait_key(m);
    return;
  } else if (!pov::is_free_identifier(answer)) {
    ui::show_status(m, "%s : a letter, then letters digits _ only (Press a key)", answer.c_str());
    ui::wait_key(m);
    return;
  }
  model::set_text(g.name, answer.c_str());
  // Deliberate: the entry shows the bare name, without its number and shape
  // count, until the list is filled again.
  m.choices.set_text(group, g.name);
}

bool of_group(const model::Shape& shape, int group) {
  return (shape.kind == model::SHAPE_GROUP_INSTANCE && shape.texture_value == static_cast<float>(group)) ||
         shape.group == group;
}

// The group's shapes and its instances leave the scene; every group is
// drawn again; the group gets its fresh name and list. False when the
// delete was refused or not confirmed.
bool erase(views::Workspace& m, int group) {
  if (group == 0) {
    ui::show_status_for(m, 500, "Master groupe no delete function available");
    return false;
  }
  if (!ui::ask_yes(m, "Delete the Groupe %i  <Y> [<N>]", group)) return false;
  model::Scene& scene = m.scene;
  // A deletion moves the next shape into the slot just looked at, which the
  // pass then skips: passes go on until one deletes nothing. One that fails
  // (a frame file) stops them, and the group keeps its list and name, which
  // still name the shapes left.
  bool whole = true;
  for (bool deleted = true; deleted && whole;) {
    deleted = false;
    for (int s = 1; s <= scene.shape_count && whole; ++s) {
      if (!of_group(scene.shapes[static_cast<std::size_t>(s)], group)) continue;
      whole = tools::delete_shape(m, static_cast<uint16_t>(s), true) == 1;
      deleted = deleted || whole;
    }
  }
  ui::draw_button(m, m.icons.view_area(), ui::BUTTON_RAISED);
  m.view.full_draw = true;
  ui::show_status(m, "Compute the new Groupe organisation");
  // Deliberate: each non-empty group is made current to be drawn, so the
  // last of them stays the current group, and the group label is not told.
  for (int p = 0; p < model::MAX_GROUPS; ++p) {
    if (model::group_list_length(scene.groups[static_cast<std::size_t>(p)]) <= 1) continue;
    scene.current_group = static_cast<int16_t>(p);
    views::redraw_views(m);
  }
  if (!(m.view.oblique_view && scene.shape_count == 0)) views::toggle_marker_in_window(m, ui::SLOT_SINGLE_WINDOW);
  m.view.full_draw = false;
  if (whole) {
    model::Group& g = scene.groups[static_cast<std::size_t>(group)];
    std::snprintf(g.name, sizeof g.name, "GR%d", group);
    g.list[0] = model::END_GROUP_MARKER;
    g.list[1] = g.list[2] = 0;
  }
  return true;
}

ui::ListKey group_key(views::Workspace& m, ui::ListWindowState& state, int key) {
  const int group = state.selection;
  if (group < 0 || group >= model::MAX_GROUPS) return ui::ListKey::Unhandled;
  switch (key) {
    case 'A':
    case 'a':
      save(m, group);
      return ui::ListKey::Handled;
    case 'L':
    case 'l':
      choose_file(m, state);
      return ui::ListKey::Handled;
    case 'C':
    case 'c':
      rename(m, group);
      return ui::ListKey::Handled;
    case ui::LIST_KEY_DELETE:
      if (erase(m, group)) refill_groups(m, state);
      return ui::ListKey::Handled;
    default:
      return ui::ListKey::Unhandled;
  }
}

// Back from the file choice to the groups, on the group the load was for.
void back_to_groups(views::Workspace& m, ui::ListWindowState& state) {
  refill_groups(m, state);
  state.selection = state.remembered_group;
  state.mode = ui::LIST_GROUP_EDITOR;
}

ui::ListKey file_key(views::Workspace& m, ui::ListWindowState& state, int key) {
  if (key != ui::LIST_KEY_ENTER && key != ui::LIST_KEY_ESCAPE) return ui::ListKey::Unhandled;
  if (key == ui::LIST_KEY_ENTER)
    files::load_group_file(m, in_vxd(m, m.choices.text(state.selection)), state.remembered_group);
  back_to_groups(m, state);
  return ui::ListKey::Handled;
}

}  // namespace

ui::ListModeHooks group_editor_hooks(views::Workspace& m) {
  ui::ListModeHooks hooks;
  hooks.prompt = GROUP_PROMPT;
  hooks.key = [&m](ui::ListWindowState& state, int key, int&) { return group_key(m, state, key); };
  return hooks;
}

ui::ListModeHooks group_file_hooks(views::Workspace& m) {
  ui::ListModeHooks hooks;
  hooks.prompt = FILE_PROMPT;
  hooks.key = [&m](ui::ListWindowState& state, int key, int&) { return file_key(m, state, key); };
  return hooks;
}

}  // namespace editors
