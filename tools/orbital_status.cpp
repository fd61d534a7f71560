// Orbital status: the question, placed at (150, 150) as no other yes/no box
// is, and the flag.
#include "tools/orbital_status.h"

#include "ui/status_line.h"
#include "views/workspace.h"

namespace tools {

void toggle_orbital_status(views::Workspace& m) {
  model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  ui::clear_status_line(m);
  const bool orbital = shape.orbital != 0;
  ui::show_status(m, orbital ? "Change the status of the active shape to No Orbital"
                             : "Change the status of the active shape to Orbital");
  if (ui::confirm_box(m, orbital ? "No Orbital ?" : "Orbital ?", 150, 150, 3, 4) == 1)
    shape.orbital = orbital ? 0 : model::ORBITAL;
}

}  // namespace tools
