// The group editor: the list of the fifty groups in which the user saves a
// group to a ".pob" file, loads one into an empty group through the choice
// of a group file, renames a group and deletes a group with its shapes.
#pragma once

#include "ui/list_window.h"

namespace views {
struct Workspace;
}

namespace editors {

// The hooks of the list window's group-editor mode (4) and of the group-file
// choice (5) it switches to for a load, and back.
ui::ListModeHooks group_editor_hooks(views::Workspace& m);
ui::ListModeHooks group_file_hooks(views::Workspace& m);

}  // namespace editors
