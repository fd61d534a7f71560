// Generating a mesh from a profile: the whole command behind button 24.
#pragma once

#include "profiles/profile_state.h"

namespace views {
struct Workspace;
}

namespace profiles {

enum ProfileMode { FREE_PROFILE = 1, PROFILE_SHAPE = 2 };

// Mode 1 captures a free profile in the single XY view, mode 2 takes the
// dots of the active profile shape (or says "In first select a 'PRO file'");
// then the panel, and "Poly ok" (extrusion) or "Rota ok" (sweep) makes a
// new centred mesh in the current group, or "Quit" makes nothing. The view
// is set up again for the current view mode at the end.
void generate_from_profile(views::Workspace& m, ProfileState& state, int mode);

}  // namespace profiles
