// The triangle text export ("Save TXT"): the scene as the full drawing draws
// it, one line of twelve numbers per triangle, which the TXT loader reads
// back as one mesh.
#pragma once

#include <string>

namespace views {
struct Workspace;
}

namespace files {

// Writes "<base>.txt" through the drawing of the scene into the current view
// area: x0 y0 z0 x1 y1 z1 x2 y2 z2 in scene coordinates and the shape's red,
// green and blue, each "%.5f". Hidden shapes and, with the group filter, the
// other groups' shapes are left out; a group instance gives its marker mesh
// and its group's members (every group_shape_step-th triangle). 1 when
// saved; -1 with the message shown, the old file kept.
int save_triangle_export(views::Workspace& m, const std::string& base);

}  // namespace files
