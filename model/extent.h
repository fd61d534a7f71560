// The extent of a shape: half sizes and centre of its triangles with scale and
// translation applied (rotation is not), as the POV writer, picking, the
// rotate-move-scale panel and the value loaders all measure a shape.
#pragma once

#include "model/scene.h"
#include "pov/pov_state.h"

namespace shell {
struct Modeller;
}

namespace pov {

// Pure measurement, no messages. A shape without triangles (or a slot outside
// the table) has half extents 0 and its translation as centre.
ShapeExtent shape_extent(const model::Scene& scene, int shape);

// The same with the program's "Compute right scale ..." on the status line;
// the result also becomes the writer's current extent (m.pov.extent).
ShapeExtent compute_shape_extent(shell::Modeller& m, int shape);

}  // namespace pov
