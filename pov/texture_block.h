// The texture, object colour and bounding lines that follow a shape or a CSG
// structure, and the running box that the commented bounding lines show.
#pragma once

#include "model/scene.h"
#include "pov/pov_state.h"
#include "pov/pov_text.h"

namespace pov {

struct Writer;

constexpr float RUNNING_BOX_MARGIN = 0.1f;

bool is_plane(uint16_t kind);

// Grows the box by the shape's bbox and the margin; planes and group
// instances leave it as it is.
void grow_running_box(RunningBox& box, const model::Shape& shape);

// Where the textured thing stands. Only a mesh written as an object of its
// own gets its real bounding box; as the first shape of a CSG structure that
// box would cut away the structure's other members.
enum class Bounding { OWN_OBJECT, CSG_STRUCTURE };

// The texture block of `shape` with the texture scale sx, sy, sz (a plane's
// scale along its normal becomes 1.0, in the caller's value too), placed at
// the current extent (m.pov.extent); then the bounding line.
void write_texture_block(Writer& m, PovText& out, int shape, float& sx, float& sy, float& sz,
                         Bounding bounding = Bounding::OWN_OBJECT);

}  // namespace pov
