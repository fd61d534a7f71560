// The render preview (code 118, key F5), which the old program never had:
// the scene as POV-Ray renders it, seen without leaving the modeller.
//
// The scene is written as the POV command 29 writes it (the meshes inline)
// into a temporary folder, POV-Ray renders it there at 320 x 200 with the
// scene's camera, and the picture fills the 256-colour screen, in colours
// chosen for it, until a key or a click brings back the main screen exactly
// as it was. Nothing is written outside the temporary folder, which goes
// with everything in it; the user's POV files and paths, and the writer's
// own state (its running box), stay as they were.
#pragma once

namespace views {
struct Workspace;
}

namespace pov {
struct PovState;
}

namespace render {

void render_preview(views::Workspace& m, const pov::PovState& pov);

}  // namespace render
