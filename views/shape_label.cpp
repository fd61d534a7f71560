// The shape label (button 94): the label shows at most 8 characters of the
// name, the button's colour is the shape's wireframe colour.
#include "views/shape_label.h"

#include <cstdio>

#include "ui/buttons.h"
#include "views/workspace.h"

namespace views {

void show_label(Workspace& m, const char* name, int colour) {
  ui::IconButton& label = m.icons[ui::SLOT_SHAPE_LABEL];
  std::snprintf(label.label, sizeof label.label, "%.8s", name);
  label.colour = static_cast<int16_t>(colour);
  ui::draw_button(m, label, ui::BUTTON_RAISED);
}

void show_shape_label(Workspace& m, int slot) {
  const model::Shape& shape = m.scene.shapes[static_cast<std::size_t>(slot) % model::SHAPE_TABLE_SIZE];
  show_label(m, shape.name, shape.colour_index);
}

void update_shape_label(Workspace& m) { show_shape_label(m, m.scene.active_shape); }

}  // namespace views
