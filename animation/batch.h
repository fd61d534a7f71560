// Codes 52 and 53: one POV file per frame, from the current frame to the
// last one or to a frame typed, and the files that render them: "RUN.BAT"
// and "render.sh" in the current directory.
#pragma once

namespace views {
struct Workspace;
}
namespace pov {
struct PovState;
}

namespace animation {

// Answers whether the views are to be redrawn.
bool generate_pov_files(views::Workspace& m, pov::PovState& pov);

}  // namespace animation
