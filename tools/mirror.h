// Mirror duplication: one copy of the active shape reflected through the
// plane of two axes through the scene origin, chosen with the buttons X, Y, Z
// or cancelled with C. The copy keeps the source's triangles, so it is a true
// mirror image only of a shape symmetric about its own axes.
#pragma once

#include "model/scene.h"

namespace views {
struct Workspace;
}

namespace tools {

// The command on the active shape; nothing happens without shapes.
void run_mirror_duplication(views::Workspace& m);

// The copy's placement for the axis (0, 1, 2 for X, Y, Z): the source's
// translations and its rotations reduced modulo 360, then the translation on
// the axis negated and the two other rotations turned to 360 minus their
// value (so 0 becomes 360).
void mirror_placement(model::Shape& copy, const model::Shape& source, int axis);

}  // namespace tools
