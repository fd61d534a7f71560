// The texture picker's preview (list mode 1): the picture of the highlighted
// line of the texture list, "KOVA" + line number + ".img" from the IMG
// directory, at (160, 53) with its colour table in the DAC. Pictures and
// lines are matched by position only.
#pragma once

#include "ui/list_window.h"

namespace views {
struct Workspace;
}

namespace editors {

ui::ListModeHooks picture_preview_hooks(views::Workspace& m);

}  // namespace editors
