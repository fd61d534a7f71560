// Saving and loading a whole animation (codes 48/49 and 50/51): the scene in
// the animation set ("VXD\NAME.pad" ...) and every frame as "VXD\NAME0000.pan"
// onwards.
#pragma once

namespace views {
struct Workspace;
}

namespace animation {

// Each answers whether the views are to be redrawn.
bool save_animation(views::Workspace& m);
// All or nothing: every saved frame is read and checked before any work
// frame is overwritten; a missing or damaged frame leaves the present
// animation as it was.
bool load_animation(views::Workspace& m);

}  // namespace animation
