// The current group's name on its button and on the title row.
#include "views/group_label.h"

#include "model/scene.h"
#include "ui/buttons.h"
#include "views/workspace.h"

namespace views {

namespace {

const model::Group& current_group(const Workspace& m) {
  return m.scene.groups[static_cast<std::size_t>(m.scene.current_group)];
}

}  // namespace

void print_group_name(Workspace& m) {
  // Deliberate: nine blanks from column 10 and then the name, as start-up
  // prints it, so the name lands on the title's columns. Printing the name
  // at column 10 itself would leave the start-up's name standing beside it.
  m.vga.set_text_colour(9);
  m.vga.set_text_position(1, 10);
  m.vga.out_textf("         %s", current_group(m).name);
}

void update_group_label(Workspace& m) {
  ui::IconButton& label = m.icons[ui::SLOT_GROUP_LABEL];
  model::set_text(label.label, current_group(m).name);
  ui::draw_button(m, label, ui::BUTTON_RAISED);
  print_group_name(m);
}

}  // namespace views
