// Where a profile's dots come from: drawn freehand in the XY view, or taken
// from the active profile shape.
#pragma once

#include "profiles/new_mesh.h"
#include "profiles/profile_state.h"

namespace views {
struct Workspace;
}

namespace profiles {

// The free capture: the left button stores a dot at the pointer (in screen
// pixels), held while the mouse moves it draws freehand; the right button
// stops (after the start) and takes the rubber band away; both buttons end
// at once. Returns the number of dots held, 0 when the capture never started.
int capture_free_profile(views::Workspace& m, ProfileState& state, ViewCentre centre);

// The dots of the active profile shape in scene units: the first vertex of
// each triangle and the second vertex of the last one. A profile of more
// dots than the buffer holds keeps the first DOT_CAPACITY, and says so.
int profile_shape_dots(views::Workspace& m, ProfileState& state);

}  // namespace profiles
