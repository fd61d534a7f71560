// Choosing the current group from the list of the fifty groups: the group
// label's command (111) in the plain list, and the group editor's (64), in
// which the same list lets the user save, load, rename and delete groups
// before choosing.
#pragma once

#include "ui/list_window.h"

namespace views {

struct Workspace;

// Code 111 shows its prompt and runs the plain list; code 64 runs the list in
// the group editor's mode with the `modes` given. A chosen group becomes the
// current group, its first shape the active one, and the view is redrawn
// whole.
void choose_current_group(Workspace& m, int code, ui::ListModes modes = {});

}  // namespace views
