// Wireframe drawing: one triangle, one shape, the whole scene, the grid, the
// selection marker of the active shape and the box preview of the R-M-S panel.
//
// Every drawing hides the mouse pointer, clips to a view area and clips back to
// the whole screen; the marker and the preview are exclusive-or drawings, so
// drawing them twice leaves the screen as it was.
#pragma once

#include <cstdio>

#include "model/scene.h"
#include "ui/icon_table.h"
#include "views/projection.h"

namespace views {

struct Workspace;

enum DrawMode {
  DRAW_LINES = 0,      // draw
  DRAW_AND_BOUND = 1,  // draw and widen the accumulator (slot 0's bbox)
  TRANSFORM_ONLY = 2,  // transform into the scratch triangle, draw nothing
};

// Triangle t (its number in the store, used for the fast-draw cache) drawn for
// `shape`. `first` starts the accumulator at this triangle (mode 1). With an
// export file the transformed triangle is also written as one line of twelve
// "%.5f" numbers.
void draw_triangle(Workspace& m, unsigned t, const model::Triangle& triangle, int shape, bool first, DrawMode mode,
                   std::FILE* export_file);

// Every triangle of the shape; draw_shape also stores the accumulated box as the
// shape's bbox, draw_shape_plain leaves the bbox alone.
void draw_shape(Workspace& m, const ui::IconButton& area, int shape);
void draw_shape_plain(Workspace& m, const ui::IconButton& area, int shape);

// Every shape in the current view, from the fast-draw cache where it may; with
// an export file every drawn triangle is also written (the cache is not used).
void draw_scene(Workspace& m, const ui::IconButton& area, std::FILE* export_file);

void draw_grid(Workspace& m, const ui::IconButton& area);

// The shape's bbox as an exclusive-or box with a cross and a corner handle.
// Slot 0 draws the drag box kept in slot 0's bbox.
void toggle_selection_marker(Workspace& m, const ui::IconButton& area, int shape);

// The box min..max, transformed like a shape in the active shape's order,
// drawn as twelve exclusive-or edges in the current view.
void draw_box_preview(Workspace& m, model::Point3 min_corner, model::Point3 max_corner, int rotation_x, int rotation_y,
                      int rotation_z, model::Point3 scale, model::Point3 translation);

}  // namespace views
