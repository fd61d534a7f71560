// The main screen, drawn whole from the current state: at start-up, after the
// full-screen pickers, and when the camera view gives the screen back.
#pragma once

namespace views {

struct Workspace;

void build_main_screen(Workspace& m);

}  // namespace views
