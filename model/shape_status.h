// The active shape's summary on the status line, shown after every change of
// the mouse buttons and after the commands that change the shape.
#pragma once

#include "model/scene.h"

namespace ui {
struct Screen;
}

namespace model {

void show_shape_status(ui::Screen& m, const Scene& scene);

}  // namespace model
