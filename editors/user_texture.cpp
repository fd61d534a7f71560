// Texts, the field's place and width, the library value 2.0 (the POV writer
// then includes "user.inc") and the pause are the program's own. Insert and
// "R" act alike, as every key value does in the list window.
#include "editors/user_texture.h"

#include <string>

#include "ui/status_line.h"
#include "views/workspace.h"

namespace editors {
namespace {

constexpr float USER_LIBRARY = 2.0f;

ui::ListKey user_texture(views::Workspace& m, int& result) {
  ui::show_status(m, "Input The User Texture Name : ");
  std::string name;
  ui::input_line(m, 28, 60, 17, 9, name);
  if (name == "No") return ui::ListKey::Handled;
  model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  model::set_text(shape.texture_name, name.c_str());
  shape.texture_value = USER_LIBRARY;
  ui::show_status_for(m, 1500, "Input Your User Texture Definition in a USER.INC file ");
  result = -1;
  return ui::ListKey::Return;
}

}  // namespace

ui::ListModeHooks user_texture_hooks(views::Workspace& m) {
  ui::ListModeHooks hooks;
  hooks.prompt = "Arrow Keys, <ENTER> to select the STD Texture <INS> User Texture";
  hooks.key = [&m](ui::ListWindowState&, int key, int& result) {
    return key == ui::LIST_KEY_INSERT ? user_texture(m, result) : ui::ListKey::Unhandled;
  };
  return hooks;
}

}  // namespace editors
