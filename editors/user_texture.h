// The user texture of the texture chooser (list mode 6): Insert asks for the
// name of a texture the user declares in "user.inc", gives it to the active
// shape and ends the list.
#pragma once

#include "ui/list_window.h"

namespace views {
struct Workspace;
}

namespace editors {

ui::ListModeHooks user_texture_hooks(views::Workspace& m);

}  // namespace editors
