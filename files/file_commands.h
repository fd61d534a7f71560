// The scene commands of the main loop that keep scenes: "Save VXD" (30) and
// "Save TXT" (22) with their file-name prompt, and "Load VXD" (31) with the
// list of the scene files.
#pragma once

namespace views {
struct Workspace;
}

namespace files {

// Asks for a name; unless cancelled, saves to "<VXD path>\<name>" (code 30,
// the scene set) or "<TXT path>\<name>" (code 22, the triangle export).
void save_with_prompt(views::Workspace& m, int code);

// Lists "*.vxd" of the VXD path in the list box and loads the chosen set,
// then draws the scene whole. A loaded set starts the animation afresh: no
// frames, none current, no shapes recorded in them.
void load_scene_with_list(views::Workspace& m);

}  // namespace files
