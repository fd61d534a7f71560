// The main loop's two POV commands: ask for a file name, write the scene.
#pragma once

namespace shell {

struct Modeller;

// Code 114 writes the meshes to the side file, code 29 into the POV file.
// The file is "<POV path>\<typed name>.pov"; Escape or an empty name cancels.
void generate_pov_with_prompt(Modeller& m, int code);

}  // namespace shell
