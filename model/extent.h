// The extent of a shape: half sizes and centre of its triangles with scale and
// translation applied (rotation is not), as the POV writer, picking, the
// rotate-move-scale panel and the value loaders all measure a shape.
#pragma once

#include "model/scene.h"

namespace ui {
struct Screen;
}

namespace model {

// Half extents and centre of a shape.
struct ShapeExtent {
  float hx = 0, hy = 0, hz = 0;
  float cx = 0, cy = 0, cz = 0;
};

// Pure measurement, no messages. A shape without triangles (or a slot outside
// the table) has half extents 0 and its translation as centre.
ShapeExtent shape_extent(const Scene& scene, int shape);

// The same with the program's "Compute right scale ..." on the status line
// while it measures.
ShapeExtent measure_shape_extent(ui::Screen& m, const Scene& scene, int shape);

}  // namespace model
