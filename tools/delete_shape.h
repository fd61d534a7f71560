// Deleting a shape: out of the shape table, the triangle store, every group
// list and every frame of the animation, the gaps closed up.
#pragma once

#include <cstdint>

namespace views {
struct Workspace;
}

namespace tools {

// Deletes shape `slot` (1..shape_count). Unless `without_question`, the user
// is asked "Delete Shape " first. Every frame is read before anything
// changes; a frame that cannot be read or written stops the deletion with the
// frame file's message, and the scene and the frames are left as they were.
// Returns 1 when the shape was deleted, 0 when nothing was. The caller
// redraws.
int delete_shape(views::Workspace& m, uint16_t slot, bool without_question);

}  // namespace tools
