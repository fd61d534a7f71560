// The CSG editor: the list window in its CSG mode over one group's list,
// where the user inserts the markers of a difference, an intersection, a
// union, an inverse, the end of a structure or of a blob, deletes an entry
// (a marker, or a shape from the scene) and moves entries.
#pragma once

#include "ui/list_window.h"

namespace views {
struct Workspace;
}

namespace editors {

// Opens the editor on group `group` in the list box; it closes with Enter or
// Escape, after the level message when the structure is not balanced.
void edit_csg(views::Workspace& m, int group);

// The hooks of the list window's CSG mode (3) for the group being edited.
ui::ListModeHooks csg_editor_hooks(views::Workspace& m, int group);

}  // namespace editors
