// Working in a view area with the mouse: picking the active shape, dragging
// it, scaling it by its box corner, zooming to a rectangle, and the shape
// information window. The rubber box is the drawing accumulator of slot 0,
// drawn with the XOR selection marker so it moves without a redraw.
#pragma once

#include "model/scene.h"

namespace ui {
struct IconButton;
}

namespace views {

struct Workspace;

// The first shape (lowest slot) whose box strictly contains the point in the
// current view becomes active; with the group filter only the current
// group's shapes count. Nothing changes when no shape is hit.
void pick_shape(Workspace& m, int px, int py);
// Drags the active shape's box from (px, py); the right button drops it.
void move_shape_by_drag(Workspace& m, int px, int py, int buttons);
// Drags the active shape's top-left box corner; the right button applies
// the scaling (uniform for spheres and blobs, about the centre otherwise).
void scale_by_rectangle(Workspace& m);
// A rectangle drawn with the left button, confirmed with the right, fills the
// view; 1 when the zoom changed, 0 otherwise.
int zoom_to_rectangle(Workspace& m);
// The information window of the active shape, with renaming.
void show_shape_info(Workspace& m);

// The tests these operations share with the main loop's own checks.
bool strictly_inside(const ui::IconButton& area, int x, int y);
bool has_rotation(const model::Shape& shape);
// Polls the mouse until no button is held.
void wait_buttons_released(Workspace& m);

// Screen to scene in the current view: (px - ox) / zoom and (oy - py) / zoom.
float screen_to_u(const Workspace& m, int px);
float screen_to_v(const Workspace& m, int py);

}  // namespace views
