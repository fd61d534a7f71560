// The main loop's two POV commands: ask for a file name, write the scene.
#pragma once

namespace views {
struct Workspace;
}

namespace pov {

struct PovState;

// Code 114 writes the meshes to the side file, code 29 into the POV file.
// The file is "<POV path>\<typed name>.pov"; Escape or an empty name cancels.
// The writer's messages go to the status line, with their waits.
void generate_pov_with_prompt(views::Workspace& m, PovState& pov, int code);

}  // namespace pov
