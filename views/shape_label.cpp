// The shape label (button 94): the label shows at most 8 characters of the
// name, the button's colour is the shape's wireframe colour.
#include "views/shape_label.h"

#include <cstdio>

#include "shell/buttons.h"
#include "shell/modeller.h"

namespace views {

void show_label(shell::Modeller& m, const char* name, int colour) {
  shell::IconButton& label = m.icons[shell::SLOT_SHAPE_LABEL];
  std::snprintf(label.label, sizeof label.label, "%.8s", name);
  label.colour = static_cast<int16_t>(colour);
  shell::draw_button(m, label, shell::BUTTON_RAISED);
}

void show_shape_label(shell::Modeller& m, int slot) {
  const model::Shape& shape = m.scene.shapes[static_cast<std::size_t>(slot) % model::SHAPE_TABLE_SIZE];
  show_label(m, shape.name, shape.colour_index);
}

void update_shape_label(shell::Modeller& m) { show_shape_label(m, m.scene.active_shape); }

}  // namespace views
