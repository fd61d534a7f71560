// Where a shape is put: its rotation lines and its translate line, in the
// order its orbital status asks for. Used by the texture blocks, the master
// instances and every primitive body.
#pragma once

#include "model/scene.h"
#include "pov/pov_state.h"
#include "pov/pov_text.h"

namespace pov {

// "rotate" lines for Z, then X, then Y (the order of views::rotate_point),
// each only when its angle is not 0.
void write_rotations(PovText& out, const model::Shape& shape);

// Normal shapes: rotations, then the translate to the extent's centre;
// orbital shapes: the translate first, then the rotations.
void write_placement(PovText& out, const model::Shape& shape, const ShapeExtent& extent);

// The same order with the shape's own translation, as the inline mesh writes
// it (its translate line has no blank at its end).
void write_own_placement(PovText& out, const model::Shape& shape);

}  // namespace pov
